/*
 * Blanks the label on creation, waits frame by frame until a language is loaded, then shows a
 * random localised line and, with a positive ChangeTime, repeats the pick at that interval.
 */
#include "meta/menu/RandomText.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(RandomText, Component) {
    FIELD(Text);
    FIELD(Texts);
    FIELD(ChangeTime);
    METHOD(SetText);
}

void RandomText::SetText() {
    // With no language or no keys the label is blanked rather than left with its earlier line.
    if (!Localization::LocaleLoaded() || Texts.empty()) {
        Text->SetText({});
        return;
    }
    Text->SetText(Localized(CollectionExtensions::GetRandom(Texts)));
}

Routine RandomText::ShowWhenLoaded() {
    while (!Localization::LocaleLoaded()) {
        co_yield NextFrame;
    }
    SetText();
    if (ChangeTime > 0.0f) {
        CallRepeating(ChangeTime, ChangeTime, &RandomText::SetText);
    }
}

void RandomText::WhenCreated() {
    Text->SetText({});
}

void RandomText::WhenStarted() {
    StartRoutine(ShowWhenLoaded());
}

}

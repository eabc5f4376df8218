/*
 * Keeps a label's text in step with the game's language while it is enabled. ShowKeyText writes
 * through Label::SetText and not through the override here, which would clear the key and leave
 * the next language change nothing to show.
 */
#include "presentation/localisation/Text.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/Localization.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/LocalizationMarker.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(Text, Label) {
    FIELD(LocalizationKey);
    type.Shorthand("LocalizationKey");
}

void Text::SetText(std::string text) {
    if (LocalizationKey != LocalizationMarker::ChangedFromCodeSysKey) {
        LocalizationKey.clear();
    }
    Label::SetText(std::move(text));
}

void Text::CheckContent() const {
    TextTables::RequireKey(LocalizationKey);
}

void Text::WhenEnabled() {
    // The language may have changed while the label was disabled and not subscribed, so the text
    // is written anew first.
    ShowKeyText();
    Localization::LanguageChanged().Add(this, &Text::ShowKeyText);
    Label::WhenEnabled();
}

void Text::WhenDisabled() {
    Localization::LanguageChanged().Remove(this, &Text::ShowKeyText);
    Label::WhenDisabled();
}

void Text::ShowKeyText() {
    if (!LocalizationKey.empty() && !LocalizationMarker::IsMarker(LocalizationKey)) {
        Label::SetText(Localized(LocalizationKey));
    }
}

}

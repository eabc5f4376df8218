/*
 * Fills a panel with one build and forwards its button's click to a stored callback. The button is
 * hooked once at creation, so SetTo can run repeatedly and swaps only the callback.
 */
#include "meta/modes/rollback/RollbackBuildPanel.h"

#include "engine/reflect/Describe.h"
#include "engine/ui/Image.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(RollbackBuildPanel, Component) {
    FIELD(Title).Optional();
    FIELD(Description).Optional();
    FIELD(Icon).Optional();
    FIELD(Button).Optional();
    METHOD(Select);
}

void RollbackBuildPanel::WhenCreated() {
    if (Button) {
        Button->onClick().Add(this, &RollbackBuildPanel::Select);
    }
}

void RollbackBuildPanel::SetTo(const RollbackChainConfig::BuildType& build, std::function<void()> onSelect) {
    OnSelectAction = std::move(onSelect);
    if (Title) {
        Title->SetText(build.Title());
    }
    if (Description) {
        Description->SetText(build.Description());
    }
    if (Icon && build.Icon) {
        Icon->SetSprite(build.Icon);
    }
}

void RollbackBuildPanel::Select() {
    // Calling an empty std::function throws, so a click before SetTo is ignored.
    if (OnSelectAction) {
        OnSelectAction();
    }
}

}

#include "modes/tower_defence/ui/TurrholdCheatPanelUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/tower_defence/state/TurrholdComponent.h"

namespace game {

DESCRIBE(TurrholdCheatPanelUI, Component) {
    FIELD(CoinsAmount);
    METHOD(AddCoins);
    METHOD(SkipCooldown);
}

void TurrholdCheatPanelUI::AddCoins() {
    if (HasProfile()) {
        Profile().Turrhold().AddCoins(CoinsAmount);
    }
}

// As if no fight had been fought yet: the next one may start at once.
void TurrholdCheatPanelUI::SkipCooldown() {
    if (!HasProfile()) {
        return;
    }
    auto& model = static_cast<TurrholdComponent::Model&>(*Profile().Turrhold().SavedData());
    model.LastBattleTimestamp = 0;
}

}

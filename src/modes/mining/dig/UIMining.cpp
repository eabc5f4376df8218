// The windows of the dig-down mine that the menu opens; the modes stand above the meta-game, so they define their own.
#include "meta/menu/UI.h"

#include "meta/gates/FeatureConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/MiningGameUI.h"

namespace game {

void UI::OpenMiningGame() {
    const MiningComponent& mining = Profile().Mining();
    const MiningConfig* config = mining.Config().Get();
    if (!config) {
        return;
    }
    if (!mining.Unlocked()) {
        ShowGlobalMessage(config->Feature ? config->Feature->LockedDescription() : std::string());
        return;
    }
    ShowPopup(config->UI);
}

}

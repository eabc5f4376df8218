#include "meta/menu/MainMenuPlayButton.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/hud/FeatureIconsListUI.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MainMenuPlayButton, RefreshableUI) {
    FIELD(PlayButton).Optional();
    FIELD(PlayButtonLevelNum).Optional();
    FIELD(EnergyPriceText).Optional();
    FIELD(EnergyPriceXText).Optional();
    FIELD(FeatureIconsList).Optional();
    FIELD(Panels).Optional();
    METHOD(OnPlay);
}

void MainMenuPlayButton::Refresh() {
    // TODO(feature): the price reads red when the player's energy falls short, once energy is kept.
    if (EnergyPriceXText) {
        EnergyPriceXText->SetText("x");
    }
    // TODO(feature): the enemies' power shows in the colour of the hero's lead, once the hero has a power.
}

void MainMenuPlayButton::OnPlay() {
    EnergyComponent& energy = Profile().Energy();
    const int price = energy.Config() ? energy.Config()->LevelEnergyPrice : 0;
    if (!energy.ConsumeEnergy(price, "MainChain")) {
        energy.ShowBuyPopup();
        return;
    }
    MainChainLevels::StartLevel();
}

void MainMenuPlayButton::WhenStarted() {
    const int level = MainChainLevels::Level();
    ArenaConfig = MainChainLevels::GetArenaConfig(level);
    const LevelType type = MainChainLevels::GetLevelType(level);
    if (PlayButton) {
        PlayButton->onClick().Add(this, &MainMenuPlayButton::OnPlay);
    }
    if (FeatureIconsList) {
        FeatureIconsList->Init(*ArenaConfig);
    }
    if (PlayButtonLevelNum) {
        PlayButtonLevelNum->SetText(Localized("common.level", level));
    }
    for (size_t index = 0; index < Panels.size(); ++index) {
        if (Panels[index]) {
            Panels[index]->SetActive(static_cast<int>(index) == static_cast<int>(type));
        }
    }
    // TODO(feature): a timed event's coins for this level show beside the button, once events give coins.
}

}

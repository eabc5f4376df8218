#include "meta/menu/MainMenuPlayButton.h"

#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/hud/FeatureIconsListUI.h"
#include "core/services/HapticService.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/energy/EnergyConfig.h"
#include "meta/menu/MainChainLevels.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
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
    // TODO(feature): the price reads red while the energy falls short, once reading the energy here leaves the
    // restoration timer as it is.
    if (EnergyPriceText) {
        EnergyPriceText->SetText(Format("{0}", LevelEnergyPrice()));
    }
    if (EnergyPriceXText) {
        EnergyPriceXText->SetText("x");
    }
    // TODO(feature): the enemies' power shows in the colour of the hero's lead, once the hero has a power.
}

void MainMenuPlayButton::OnPlay() {
    // TODO(feature): the battle's meta handler hears that a main arena is about to be made, once the campaign has one.
    ArenaConfig = MainChainLevels::GetArenaConfig(MainChainLevels::Level());
    if (!MainChainLevels::StartLevel(LevelEnergyPrice())) {
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.PlayButton);
}

int MainMenuPlayButton::LevelEnergyPrice() const {
    const Ref<EnergyConfig>& config = Profile().Energy().Config();
    return config ? config->LevelEnergyPrice : 0;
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

/*
 * Gives the window's views one place to find each other, the profile's mine and the running game.
 * The static getters go through the current profile and need no window, while Mining and Helper go
 * through MiningGameUI and need its game to be built.
 */
#include "modes/mining/dig/screen/MiningDependenciesUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/ActionsUI.h"
#include "modes/mining/dig/screen/CellSpritesUI.h"
#include "modes/mining/dig/screen/CellsUI.h"
#include "modes/mining/dig/screen/FieldScalerUI.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningGameUI.h"
#include "modes/mining/dig/screen/MiningQuickUI.h"
#include "modes/mining/dig/screen/RewardsCollectorUI.h"
#include "modes/mining/dig/screen/ScreenRectsUI.h"
#include "modes/mining/dig/screen/ToolsSelectorUI.h"

namespace game {

DESCRIBE(MiningDependenciesUI, Component) {
    FIELD(MiningGameUI);
    FIELD(LevelScrollerUI);
    FIELD(FieldScalerUI);
    FIELD(CellsUI);
    FIELD(CellSpritesUI);
    FIELD(ToolsSelectorUI);
    FIELD(MiningQuickUI);
    FIELD(RewardsCollectorUI);
    FIELD(ActionsUI);
    FIELD(ScreenRectsUI);
}

game::MiningComponent& MiningDependenciesUI::MiningComponent() {
    return Profile().Mining();
}

// The current profile's mine must have a config, since a reference is returned.
const MiningConfig& MiningDependenciesUI::Config() {
    return *MiningComponent().Config();
}

// Valid only after MiningGameUI has been created, because that is when the game is loaded.
MiningGame& MiningDependenciesUI::Mining() const {
    return MiningGameUI->Mining();
}

const MiningHelper& MiningDependenciesUI::Helper() const {
    return Mining().Helper();
}

}

/*
 * Loads the game from the profile's mine on creation and steps it every frame; Mining may be
 * called only after that load.
 */
#include "modes/mining/dig/screen/MiningGameUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "meta/profile/PlayerProfile.h"
#include "modes/mining/dig/MiningComponent.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningQuickUI.h"

namespace game {

DESCRIBE(MiningGameUI, Component) {
    FIELD(Dependencies);
}

MiningGame& MiningGameUI::Mining() const {
    return *_mining;
}

game::MiningComponent& MiningGameUI::MiningComponent() {
    return Profile().Mining();
}

void MiningGameUI::WhenCreated() {
    _mining = MiningComponent().LoadMiningGame();
}

void MiningGameUI::EachFrame() {
    // Scales the frame time: a multiplier of 2 turns 0.02 seconds into 0.04.
    _mining->Update(engine::Time::Delta() * Dependencies->MiningQuickUI->AnimationsSpeedMultiplier());
}

}

/*
 * Turns a click on its area into DepthPerClick of digging on the idle-miner component. Without an
 * active idle-miner scene or a component the click does nothing.
 */
#include "modes/mining/idle_miner/ui/IdleMinerClickProgress.h"

#include "engine/reflect/Describe.h"
#include "modes/mining/idle_miner/IdleMiner.h"
#include "modes/mining/idle_miner/IdleMinerComponent.h"

namespace game {

DESCRIBE(IdleMinerClickProgress, Component, IPointerClickHandler) {
    FIELD(DepthPerClick);
}

void IdleMinerClickProgress::OnPointerClick(PointerEvent&) {
    if (!IdleMiner::Active) {
        return;
    }
    if (IdleMinerComponent* component = IdleMiner::Component()) {
        component->DigDeeper(DepthPerClick);
    }
}

}

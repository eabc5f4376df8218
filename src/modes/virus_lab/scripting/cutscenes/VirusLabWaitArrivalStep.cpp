/*
 * Holds the cutscene by asking the battle each tick whether characters of the tag still move;
 * without an active battle it ends at once.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabWaitArrivalStep.h"

#include "modes/virus_lab/state/VirusLabTagConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

VirusLabWaitArrivalStep::VirusLabWaitArrivalStep(Ref<VirusLabTagConfig> tag) : _tag(std::move(tag)) {}

bool VirusLabWaitArrivalStep::Tick(float) {
    return !VirusLabBattle::Active || !VirusLabBattle::Active->AreNpcsMoving(_tag);
}

}

/*
 * Opens its doors together in Start and lets Tick count down the configured opening time. Doors
 * that are gone or already open are skipped.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabOpenDoorStep.h"

#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

VirusLabOpenDoorStep::VirusLabOpenDoorStep(std::vector<Handle<VirusLabDoor>> doors) : _doors(std::move(doors)) {}

void VirusLabOpenDoorStep::Start() {
    for (const Handle<VirusLabDoor>& door : _doors) {
        if (door && !door->IsOpened()) {
            door->Open();
        }
    }
    const VirusLabComponent* lab = VirusLabComponent::Current();
    // The wait does not depend on whether a door was really opened. Without a lab component it is
    // 0, so the first tick ends the step.
    TimeLeft = lab ? lab->Config()->DoorOpenTime : 0.0f;
}

bool VirusLabOpenDoorStep::Tick(float deltaTime) {
    TimeLeft -= deltaTime;
    return TimeLeft <= 0.0f;
}

}

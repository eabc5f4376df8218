/*
 * Shows a list of doors opening one by one. Start captures the cutscene camera, orders the doors
 * from the hero's position and begins the first pan; Tick then alternates between panning to a
 * door and holding on it while it opens. Index is the door being visited, and the step ends once
 * it passes the last one. An active battle and a current lab component must exist while the step
 * runs.
 */
#include "modes/virus_lab/scripting/cutscenes/VirusLabDoorsStep.h"
#include "modes/virus_lab/scripting/actions/VirusLabHeroLocator.h"

#include "engine/scene/Transform.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneCamera.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutscenes.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

#include <utility>

namespace game {

namespace {

VirusLabCutsceneCamera& CutsceneCamera() {
    return *VirusLabBattle::Active->Cutscenes->Camera;
}

// A door destroyed meanwhile keeps its place in the tour at the point where the tour began.
Vector2 DoorPosition(const Handle<VirusLabDoor>& door, Vector2 fallback) {
    return door ? door->GetTransform().Position().XY() : fallback;
}

}

VirusLabDoorsStep::VirusLabDoorsStep(std::vector<Handle<VirusLabDoor>> doors) : _doors(std::move(doors)) {}

// A greedy selection: each place takes the remaining door closest to the one before it, not to the
// start. From 0, doors at 3, -4 and 5 on a line become 3, 5, -4, because from 3 the door at 5 is
// nearer than the one at -4. Squared distances are enough for comparing, and on a tie the door met
// first wins. The total path is not guaranteed to be the shortest.
void VirusLabDoorsStep::OrderByNearestPath(std::vector<Handle<VirusLabDoor>>& doors, Vector2 from) {
    Vector2 previous = from;
    for (std::size_t place = 0; place < doors.size(); ++place) {
        std::size_t nearest = place;
        float nearestDistance = (DoorPosition(doors[place], from) - previous).SqrMagnitude();
        for (std::size_t i = place + 1; i < doors.size(); ++i) {
            const float distance = (DoorPosition(doors[i], from) - previous).SqrMagnitude();
            if (distance < nearestDistance) {
                nearest = i;
                nearestDistance = distance;
            }
        }
        std::swap(doors[place], doors[nearest]);
        previous = DoorPosition(doors[place], from);
    }
}

void VirusLabDoorsStep::Start() {
    CutsceneCamera().Capture(VirusLabComponent::Current()->Config()->DoorPanTime);
    OrderByNearestPath(_doors, VirusLabHeroLocator::Position());
    Index = 0;
    if (!_doors.empty()) {
        PanToCurrent();
    }
}

void VirusLabDoorsStep::PanToCurrent() {
    CurrentPhase = Phase::PanToDoor;
    // A destroyed door falls back to the camera's present position here, so the view stays where
    // it is for that stop.
    const Vector2 from = CutsceneCamera().Position().XY();
    CutsceneCamera().StartPan(DoorPosition(_doors[Index], from));
}

bool VirusLabDoorsStep::Tick(float deltaTime) {
    // With no doors Start begins no pan, and this ends the step on its first tick before _doors is
    // indexed.
    if (Index >= static_cast<std::int32_t>(_doors.size())) {
        return true;
    }
    if (CurrentPhase == Phase::PanToDoor) {
        if (CutsceneCamera().UpdatePan(deltaTime)) {
            const Handle<VirusLabDoor>& door = _doors[Index];
            // A door that is gone or already open is not opened, but the tour still holds at its
            // place for the full time.
            if (door && !door->IsOpened()) {
                door->Open();
            }
            CurrentPhase = Phase::OpenDoor;
            TimeLeft = VirusLabComponent::Current()->Config()->DoorOpenTime;
        }
        return false;
    }
    TimeLeft -= deltaTime;
    if (TimeLeft > 0.0f) {
        return false;
    }
    // With two doors Index goes from 0 to 1 and a new pan starts; at 2 the step ends in this same
    // tick.
    ++Index;
    if (Index >= static_cast<std::int32_t>(_doors.size())) {
        return true;
    }
    PanToCurrent();
    return false;
}

}

/*
 * Keeps a running nearest target, measuring squared distance from the hero to the camera point in
 * the XY plane, so depth plays no part.
 */
#include "modes/virus_lab/quests/focus/VirusLabNearestFocus.h"

namespace game {

VirusLabNearestFocus::VirusLabNearestFocus(Vector2 heroPosition) : _heroPosition(heroPosition) {}

void VirusLabNearestFocus::Offer(VirusLabFocusTarget candidate) {
    const float distance = (candidate.GetCameraPosition().XY() - _heroPosition).SqrMagnitude();
    // The first offer is accepted at any distance; without the _found test the initial distance of
    // 0 would turn every offer away.
    if (_found && distance >= _nearestDistance) {
        return;
    }
    _found = true;
    _nearestDistance = distance;
    _nearest = candidate;
}

bool VirusLabNearestFocus::TryGetTarget(VirusLabFocusTarget& target) const {
    if (_found) {
        target = _nearest;
    }
    return _found;
}

}

/*
 * Turns a followed transform or a fixed place into a position, refreshing the stored one at each
 * read while the transform lives.
 */
#include "modes/virus_lab/quests/focus/VirusLabFocusPoint.h"

namespace game {

VirusLabFocusPoint::VirusLabFocusPoint(Handle<engine::Transform> transform, float offset)
    : Transform(transform), Offset(offset) {
    if (Transform) {
        Position = Transform->Position();
    }
}

VirusLabFocusPoint::VirusLabFocusPoint(Vector3 position, float offset) : Position(position), Offset(offset) {}

Vector3 VirusLabFocusPoint::GetPosition() {
    if (Transform) {
        Position = Transform->Position();
    }
    // The offset goes into the returned value only, so repeated calls do not add up: Y 2 with
    // offset 1 gives 3 each time.
    return {Position.X, Position.Y + Offset, Position.Z};
}

}

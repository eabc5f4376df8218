/*
 * Gives the place of its own object as the return position, read afresh on each call.
 */
#include "modes/virus_lab/world/hero/VirusLabRespawnPoint.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(VirusLabRespawnPoint, Component) {}

Vector2 VirusLabRespawnPoint::Position() const {
    return GetTransform().Position2D();
}

}

/*
 * Looks up the outline's collider on first request and keeps it; a failed lookup is tried again.
 */
#include "battle/runtime/hero/BattleCameraBounds.h"

#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(BattleCameraBounds, Component) {}

Handle<CompositeCollider> BattleCameraBounds::Collider() {
    if (!_collider) {
        _collider = GetComponent<CompositeCollider>();
    }
    return _collider;
}

}

/*
 * Measures the box around the arena's objects and moves this transform one unit beyond its top or
 * bottom edge, centred horizontally. Both moves go through TryGetBounds and change nothing when it
 * fails.
 */
#include "modes/mining/idle_miner/IdleMinerAlignStartPoint.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/mining/idle_miner/IdleMinerArena.h"
#include "modes/mining/idle_miner/IdleMinerObject.h"

#include <algorithm>

namespace game {

DESCRIBE(IdleMinerAlignStartPoint, Component) {}

bool IdleMinerAlignStartPoint::TryGetBounds(Vector3& center, Vector3& size) const {
    const Handle<IdleMinerArena> arena = GetComponentInParent<IdleMinerArena>();
    if (!arena) {
        Log::Error("[IdleMinerAlignStartPoint] No IdleMinerArena found in parent!");
        return false;
    }
    const std::vector<Handle<IdleMinerObject>> objects =
        arena->GetComponentsInChildren<IdleMinerObject>(Inactive::Include);
    if (objects.empty()) {
        Log::Warning("[IdleMinerAlignStartPoint] No objects found in arena!");
        return false;
    }
    // Seeded from the first object and not from zero, so an arena far from the origin does not get
    // a box stretched to it.
    Vector3 min = objects.front()->GetTransform().Position();
    Vector3 max = min;
    for (const Handle<IdleMinerObject>& object : objects) {
        const Vector3 position = object->GetTransform().Position();
        min = {std::min(min.X, position.X), std::min(min.Y, position.Y), std::min(min.Z, position.Z)};
        max = {std::max(max.X, position.X), std::max(max.Y, position.Y), std::max(max.Z, position.Z)};
    }
    center = (min + max) * 0.5f;
    // Only positions count, not how many cells an object covers; a single object gives a size of
    // zero.
    size = max - min;
    return true;
}

void IdleMinerAlignStartPoint::AlignToTop() {
    Vector3 center;
    Vector3 size;
    if (!TryGetBounds(center, size)) {
        return;
    }
    Transform& transform = GetTransform();
    // Objects between Y 2 and 10 give centre 6 and size 8, so the target is 6 + 4 + 1 = 11. Z is
    // kept.
    const Vector3 target{center.X, center.Y + size.Y * 0.5f + 1.0f, transform.Position().Z};
    transform.SetPosition(target);
    Log::Info(engine::Format("[IdleMinerAlignStartPoint] Aligned to top: Y={0}, X={1}", target.Y, target.X));
}

void IdleMinerAlignStartPoint::AlignToBottom() {
    Vector3 center;
    Vector3 size;
    if (!TryGetBounds(center, size)) {
        return;
    }
    Transform& transform = GetTransform();
    // The same objects give 6 - 4 - 1 = 1.
    const Vector3 target{center.X, center.Y - size.Y * 0.5f - 1.0f, transform.Position().Z};
    transform.SetPosition(target);
    Log::Info(engine::Format("[IdleMinerAlignStartPoint] Aligned to bottom: Y={0}, X={1}", target.Y, target.X));
}

}

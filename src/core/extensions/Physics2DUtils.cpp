/*
 * Runs each query into a shared vector and then cuts that vector to its cap, so the returned
 * number equals the vector's size. Both casts write RaycastHits, so either replaces the other's
 * results.
 */
#include "core/extensions/Physics2DUtils.h"

#include "engine/object/Statics.h"

#include <algorithm>

namespace game::Physics2DUtils {
namespace {

template <class T>
int Cap(std::vector<T>& buffer, int capacity) {
    // Never grows the buffer: 300 colliders become 256, and 10 stay 10. The tail is what goes, so
    // the order of the query's results decides which hits remain.
    buffer.resize(std::min<std::size_t>(buffer.size(), capacity));
    return static_cast<int>(buffer.size());
}

}

ON_RESET {
    Colliders.clear();
    RaycastHits.clear();
}

int OverlapCircle(Vector2 center, float radius, QueryFilter filter) {
    Physics::OverlapCircle(center, radius, filter, Colliders);
    return Cap(Colliders, MaxColliders);
}

int Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter) {
    Physics::Raycast(origin, direction, distance, filter, RaycastHits);
    return Cap(RaycastHits, MaxRaycastHits);
}

int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter) {
    Physics::CircleCast(origin, radius, direction, distance, filter, RaycastHits);
    return Cap(RaycastHits, MaxRaycastHits);
}

}

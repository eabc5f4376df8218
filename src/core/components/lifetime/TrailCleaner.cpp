/*
 * Collects the trails once, on construction, and empties those on each Clear; trails added later
 * are not reached.
 */
#include "core/components/lifetime/TrailCleaner.h"

#include "engine/render/TrailRenderer.h"

namespace game {

TrailCleaner::TrailCleaner(const Component& component)
    : _trails(component.GetComponentsInChildren<TrailRenderer>(Inactive::Include)) {}

void TrailCleaner::Clear() const {
    for (const Handle<TrailRenderer>& trail : _trails) {
        // A trail may have been destroyed since then.
        if (trail) {
            trail->Clear();
        }
    }
}

}

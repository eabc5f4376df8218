/*
 * Finds marked objects by name in a cached list of markers that all callers share. Find searches
 * the cache first and, on a miss, scans and searches again. Clear drops the cache, so the next
 * Find begins with a scan.
 */
#include "core/components/lifetime/ForSearchInactiveSceneObject.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"

#include <optional>

namespace game {

DESCRIBE(ForSearchInactiveSceneObject, Component) {}

namespace {

// No value means that no scan has been made since the last reset or Clear, which differs from a
// scan that found nothing.
std::optional<std::vector<Handle<ForSearchInactiveSceneObject>>> Objects;
int Frame = 0;  ///< Of the last scan.

Handle<SceneObject> FindKnown(std::string_view name) {
    for (const Handle<ForSearchInactiveSceneObject>& marker : *Objects) {
        // The marker may have been destroyed since the scan. The name is read live, so a renamed
        // object is found without a new one.
        if (marker && marker->GetSceneObject().Name() == name) {
            return marker->GetSceneObject();
        }
    }
    return nullptr;
}

}

ON_RESET {
    Objects.reset();
    Frame = 0;
}

Handle<SceneObject> ForSearchInactiveSceneObject::Find(std::string_view name) {
    if (!Objects) {
        Refresh();
    }
    const Handle<SceneObject> known = FindKnown(name);
    // A miss in the frame of the last scan is final: a marker created after that scan is found
    // only in a later frame, unless Refresh or Clear is called.
    if (known || Frame == Time::FrameCount()) {
        return known;
    }
    Refresh();
    return FindKnown(name);
}

void ForSearchInactiveSceneObject::Refresh() {
    Objects = Scenes::FindComponents<ForSearchInactiveSceneObject>(Inactive::Include);
    Frame = Time::FrameCount();
}

void ForSearchInactiveSceneObject::Clear() {
    Objects.reset();
}

}

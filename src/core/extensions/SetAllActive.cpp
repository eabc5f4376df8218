/*
 * Sets one active state on a list of objects, testing each handle before using it.
 */
#include "core/extensions/SetAllActive.h"

#include "engine/scene/SceneObject.h"

namespace game {

void SetAllActive(std::span<const Handle<SceneObject>> objects, bool active) {
    for (const Handle<SceneObject>& object : objects) {
        if (object) {
            object->SetActive(active);
        }
    }
}

}

/*
 * Replaces a parent's child of a given name with a new object.
 */
#include "presentation/shapes/AddOrCreateNew.h"

#include "engine/scene/Transform.h"

namespace game::SceneObjectExtensions {

Handle<SceneObject> AddOrCreateNew(SceneItem& parent, const std::string& name) {
    if (const Handle<Transform> old = parent.GetTransform().Find(name)) {
        // Not deferred, so the old child is gone before the new one takes its name.
        DestroyImmediate(old->GetSceneObject());
    }
    return SceneObject::Create(name, parent.GetTransform());
}

}

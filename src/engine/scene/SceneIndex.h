#pragma once

#include "engine/scene/SceneObject.h"

namespace engine {

/// Lists the root objects, and all components by type, so that searching the scene need not walk it.
class SceneIndex {
public:
    static void AddRoot(SceneObject& object);
    static void RemoveRoot(SceneObject& object);
    /// Templates included, oldest first.
    static const std::vector<SceneObject*>& Roots();

    static void Add(Component& component);
    static void Remove(Component& component);
    /// Without templates, oldest first.
    static std::vector<Component*> Find(const TypeInfo& type, Inactive inactive);
    /// The same into a list kept by the caller, which allocates nothing once the list is large enough.
    static void Find(const TypeInfo& type, Inactive inactive, std::vector<Component*>& found);
};

}

#pragma once

#include "engine/object/Event.h"
#include "engine/scene/SceneObject.h"

/// The one scene that is running: loading it, and searching it. Searches never find templates.
namespace engine::Scenes {

/// Destroys every object that is not kept across loads, then creates those of scenes/<name>.json.
/// Throws, with nothing destroyed, when there is no such scene.
void Load(std::string_view name);
/// Loads at the start of the next frame, then calls back.
void LoadAsync(std::string name, Callback done = {});
const std::string& CurrentName();
/// After the new objects were created and before they start.
Event<const std::string&>& OnLoaded();

/// The objects without a parent, oldest first.
std::vector<Handle<SceneObject>> Roots();
/// The first active object of that name, or at the end of that path of names, in hierarchy order.
Handle<SceneObject> FindObject(std::string_view nameOrPath);
Handle<SceneObject> FindWithTag(std::string_view tag);
std::vector<Handle<SceneObject>> FindAllWithTag(std::string_view tag);

std::vector<Component*> FindComponents(const TypeInfo& type, Inactive inactive);

/// Every component that is a T (a class or an interface), oldest first.
template <class T>
std::vector<Handle<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Handle<T>> found;
    for (Component* component : FindComponents(TypeOf<T>(), inactive)) {
        found.push_back(Cast<T>(component));
    }
    return found;
}

template <class T>
Handle<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const std::vector<Component*> found = FindComponents(TypeOf<T>(), inactive);
    return found.empty() ? nullptr : Cast<T>(found.front());
}

}

#pragma once

#include "engine/scene/SceneIndex.h"

namespace game {

class Button;

namespace UIObjectLocators {
class LocatedUIButton;
}

}

#include <string>

namespace game {

/// The searches that both families of object locators share; each family passes the path lookup of its own side.
/// Tutorials poll them every frame while a step waits, so none of them allocates.
namespace LocatorSearch {

/// Calls visit on each root object of the scene, oldest first, templates left out, until it returns true.
template <class Visit>
bool ForEachRoot(Visit&& visit) {
    for (SceneObject* root : engine::SceneIndex::Roots()) {
        if (!root->IsTemplate() && visit(*root)) {
            return true;
        }
    }
    return false;
}

using PathLookup = Handle<SceneObject> (*)(std::string_view path);

Handle<SceneObject> ByPath(PathLookup lookup, const std::string& path, bool warn);
/// The child at Count among the parent's children, inactive ones counted only with includeHidden.
Handle<SceneObject> ByPathAndCount(PathLookup lookup, const std::string& path, int count, bool includeHidden,
                                   bool warn);
Handle<SceneObject> ByTag(const std::string& tag);
Handle<SceneObject> ByTagAndCount(const std::string& tag, int count, bool warn);
Handle<SceneObject> ByTagAndSiblingIndex(const std::string& tag, int siblingIndex, bool warn);
/// The first root whose name begins with startWith, or the node named childName in it (inactive ones included);
/// a later root of the same start is never asked.
Handle<SceneObject> ByRootMatch(const std::string& startWith, const std::string& childName);
/// The first button on the object or below it whose object is active in the hierarchy.
Handle<Button> FirstActiveButton(const SceneObject& object);
/// The first active button at or below the child that the name leads to under the object found (the object itself
/// for an empty name); logs why there is none.
Ref<UIObjectLocators::LocatedUIButton> LocateButton(const Handle<SceneObject>& found, const std::string& buttonName);

}

}

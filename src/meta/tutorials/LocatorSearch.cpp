/*
 * Finds scene objects by path, tag or root name, and turns a found object into a button that can
 * be used. The counted tag and sibling index searches walk the roots depth first through
 * FirstActive and stop at the first match, while path searches run through the lookup function the
 * caller hands in. A miss comes back as null, and the caller's warn flag decides whether the
 * searches that take one log it. Nothing is kept between calls, so each call sees the scene as it
 * stands.
 */
#include "meta/tutorials/LocatorSearch.h"

#include "core/components/lifetime/BuildConsts.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/object/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "meta/tutorials/ObjectLocators.h"
#include "presentation/widgets/Button.h"

#include <string_view>

namespace game::LocatorSearch {

namespace {

/// The first active object at or below this one, in hierarchy order, that matches.
template <class Matches>
SceneObject* FirstActive(SceneObject& object, Matches& matches) {
    // Nothing below an inactive object is active in the hierarchy, so the whole branch can be
    // skipped.
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    if (matches(object)) {
        return &object;
    }
    for (Transform* child : object.GetTransform().Children()) {
        if (SceneObject* found = FirstActive(child->GetSceneObject(), matches)) {
            return found;
        }
    }
    return nullptr;
}

/// The first active object of the scene, in the engine's order, that matches.
template <class Matches>
Handle<SceneObject> FirstActiveInScene(Matches matches) {
    SceneObject* found = nullptr;
    // The visitor returns true to stop, so later roots are not searched once a match is found.
    ForEachRoot([&](SceneObject& root) {
        found = FirstActive(root, matches);
        return found != nullptr;
    });
    return found;
}

}

Handle<SceneObject> ByPath(PathLookup lookup, const std::string& path, bool warn) {
    const Handle<SceneObject> found = lookup(path);
    if (!found && warn) {
        Log::Warning("SceneObject with path not found: " + path);
    }
    return found;
}

// Count starts at zero. With children A, B (inactive) and C, count 1 gives C, or B when
// includeHidden is set. A missing parent has already been warned about by ByPath, so this returns
// without a second message.
Handle<SceneObject> ByPathAndCount(PathLookup lookup, const std::string& path, int count, bool includeHidden,
                                   bool warn) {
    const Handle<SceneObject> parent = ByPath(lookup, path, warn);
    if (!parent) {
        return nullptr;
    }
    int position = 0;
    for (Transform* child : parent->GetTransform().Children()) {
        if (!includeHidden && !child->GetSceneObject().IsActiveInHierarchy()) {
            continue;
        }
        if (position == count) {
            return &child->GetSceneObject();
        }
        ++position;
    }
    if (warn) {
        Log::Warning("SceneObject with path and count not found: " + path + " (" + std::to_string(count) + ")");
    }
    return nullptr;
}

Handle<SceneObject> ByTag(const std::string& tag) {
    return Scenes::FindWithTag(tag);
}

Handle<SceneObject> ByTagAndCount(const std::string& tag, int count, bool warn) {
    int position = 0;
    // The order of the two tests matters: position advances only for active objects that carry the
    // tag. A count of 2 therefore passes over two tagged objects and matches the third.
    const Handle<SceneObject> found =
        FirstActiveInScene([&](const SceneObject& object) { return object.Tag() == tag && position++ == count; });
    if (!found && warn && BuildConsts::IsDev) {
        Log::Warning("SceneObject with tag and count not found: " + tag);
    }
    return found;
}

// The index is the object's place under its own parent, so several tagged objects may share it;
// the first in hierarchy order wins.
Handle<SceneObject> ByTagAndSiblingIndex(const std::string& tag, int siblingIndex, bool warn) {
    const Handle<SceneObject> found = FirstActiveInScene([&](const SceneObject& object) {
        return object.Tag() == tag && object.GetTransform().SiblingIndex() == siblingIndex;
    });
    if (!found && warn && BuildConsts::IsDev) {
        Log::Warning("SceneObject with tag and sibling index not found: " + tag);
    }
    return found;
}

Handle<SceneObject> ByRootMatch(const std::string& startWith, const std::string& childName) {
    // The running scene is the only one loaded, so its first root of that name is the only one asked.
    Handle<SceneObject> found;
    ForEachRoot([&](SceneObject& root) {
        // An empty startWith fits any name, so the first root that is not a template is then
        // taken.
        if (!std::string_view(root.Name()).starts_with(startWith)) {
            return false;
        }
        if (childName.empty()) {
            found = &root;
        } else if (const Handle<Transform> hit =
                       TransformExtensions::FindChildRecursively(root.GetTransform(), childName)) {
            found = &hit->GetSceneObject();
        }
        return true;
    });
    return found;
}

Handle<Button> FirstActiveButton(const SceneObject& object) {
    // Below an active object, the search that skips inactive children meets exactly the active ones, in the same
    // order, and collects nothing on the way.
    if (!object.IsActiveInHierarchy()) {
        return nullptr;
    }
    return object.GetComponentInChildren<Button>(Inactive::Skip);
}

// A missing object returns null without a message here; a missing child or button is logged as an
// error.
Ref<UIObjectLocators::LocatedUIButton> LocateButton(const Handle<SceneObject>& found, const std::string& buttonName) {
    if (!found) {
        return nullptr;
    }
    Handle<SceneObject> target = found;
    if (!buttonName.empty()) {
        const Handle<Transform> child = found->GetTransform().Find(buttonName);
        if (!child) {
            Log::Error("SceneObject does not contains transform with name: " + buttonName);
            return nullptr;
        }
        target = &child->GetSceneObject();
    }
    const Handle<Button> button = FirstActiveButton(*target);
    if (!button) {
        Log::Error("SceneObject does not contains Button component: " + target->Name());
        return nullptr;
    }
    const Ref<UIObjectLocators::LocatedUIButton> located = New<UIObjectLocators::LocatedUIButton>();
    // This is the object the search started from, and the button may sit on a descendant. Checks
    // on the located object, such as the one in ButtonReady, look at this one.
    located->SceneObject = target;
    located->Button = button;
    return located;
}

}

/*
 * Describes the object and button locators to reflection and supplies the parts specific to this
 * family: the path lookup and the search by name. The derived descriptions list only the fields
 * they add to their base. Family::FindByPath is the hook through which the shared locator kinds
 * reach the XPath lookup.
 */
#include "meta/tutorials/ObjectLocators.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Transform.h"
#include "meta/tutorials/LocatorSearch.h"
#include "meta/tutorials/XPathUtils.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(UIObjectLocators::LocatedUIButton) {
    FIELD(SceneObject).Optional();
    FIELD(Button).Optional();
}
DESCRIBE(ObjectLocators::DirectSceneObject, ObjectLocators::ISceneObjectLocator) {
    FIELD(Go).Optional();
}
DESCRIBE(ObjectLocators::SceneObjectByPathLocator, ObjectLocators::ISceneObjectLocator) {
    FIELD(Path);
    type.Shorthand("Path");
}
DESCRIBE(ObjectLocators::SceneObjectByPathAndCountLocator, ObjectLocators::SceneObjectByPathLocator) {
    FIELD(Count);
    FIELD(IncludeHidden);
}
DESCRIBE(ObjectLocators::SceneObjectByTagLocator, ObjectLocators::ISceneObjectLocator) {
    FIELD(Tag);
}
DESCRIBE(ObjectLocators::SceneObjectByTagAndCountLocator, ObjectLocators::SceneObjectByTagLocator) {
    FIELD(Count);
}
DESCRIBE(ObjectLocators::SceneObjectByTagAndSiblingIndexLocator, ObjectLocators::SceneObjectByTagLocator) {
    FIELD(SiblingIndex);
}
DESCRIBE(ObjectLocators::SceneObjectByPathRootMatchLocator, ObjectLocators::ISceneObjectLocator) {
    FIELD(StartWith);
    FIELD(ChildName);
}
DESCRIBE(ObjectLocators::SceneObjectByNameLocator, ObjectLocators::ISceneObjectLocator) {
    FIELD(Name);
    FIELD(IncludeInactive);
}
DESCRIBE(ObjectLocators::UIButtonLocator, UIObjectLocators::IButtonLocator) {}
DESCRIBE(ObjectLocators::InstanceUIButtonLocator, ObjectLocators::UIButtonLocator) {
    FIELD(Button).Optional();
}
DESCRIBE(ObjectLocators::SceneUIButtonLocator, ObjectLocators::UIButtonLocator) {
    FIELD(SceneObjectLocator);
    FIELD(ButtonName);
}

namespace UIObjectLocators {

// Static, so that a null result can be passed in. The handles are tested anew on each call, so a
// result that was valid once can fail later, after its object is destroyed.
bool LocatedUIButton::IsValid(const Ref<LocatedUIButton>& located) {
    return located && located->Button && located->SceneObject;
}

}

namespace ObjectLocators {
namespace {

// Keeps only the first exact match, parent before children, and does not look at whether objects
// are active. The test at the top ends the remaining sibling calls once a match is set.
void AppendNamed(Transform& node, const std::string& name, Handle<SceneObject>& found) {
    if (found) {
        return;
    }
    if (node.GetSceneObject().Name() == name) {
        found = &node.GetSceneObject();
        return;
    }
    for (Transform* child : node.Children()) {
        AppendNamed(*child, name, found);
    }
}

}

Handle<SceneObject> Family::FindByPath(std::string_view path) {
    return XPathUtils::FindSceneObjectByXPath(path);
}

Handle<SceneObject> SceneObjectByNameLocator::Locate(bool warnIfNotFound) const {
    Handle<SceneObject> found;
    // The walk over the roots is needed for inactive objects; the other branch leaves the search
    // to the engine. Returning whether found is set stops the walk at the first root that holds a
    // match.
    if (IncludeInactive) {
        LocatorSearch::ForEachRoot([&](SceneObject& root) {
            AppendNamed(root.GetTransform(), Name, found);
            return static_cast<bool>(found);
        });
    } else {
        found = Scenes::FindObject(Name);
    }
    if (!found && warnIfNotFound) {
        Log::Warning("SceneObject not found by name: " + Name);
    }
    return found;
}

}

}

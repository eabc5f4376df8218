#pragma once

#include "meta/tutorials/ObjectLocators.h"
#include "meta/tutorials/SceneObjectLocatorKinds.h"

#include <string_view>

/// Object locators of the tutorials: the highlight step, the quest actions and the quest conditions find their
/// controls through these, at the moment of use. The paths are the engine's own: names joined by single slashes.
namespace game::UIObjectLocators {

class ISceneObjectLocator : public virtual Object {
public:
    virtual Handle<engine::SceneObject> Locate(bool warnIfNotFound) const = 0;
};

/// Finds the button that a highlight step points at.
class IHighlightActionObjectLocator : public virtual Object {
public:
    virtual Ref<LocatedUIButton> Locate() const = 0;
};

class UIButtonLocator : public IHighlightActionObjectLocator {};

/// This family's side of the shared locator kinds.
struct Family {
    using ISceneObjectLocator = UIObjectLocators::ISceneObjectLocator;
    using UIButtonLocator = UIObjectLocators::UIButtonLocator;

    /// The first active object of that name, or at the end of that path of names.
    static Handle<SceneObject> FindByPath(std::string_view path);
};

using DirectSceneObject = SceneObjectLocatorKinds::DirectSceneObject<Family>;
using SceneObjectByPathLocator = SceneObjectLocatorKinds::SceneObjectByPathLocator<Family>;
using SceneObjectByPathAndCountLocator = SceneObjectLocatorKinds::SceneObjectByPathAndCountLocator<Family>;
using SceneObjectByTagLocator = SceneObjectLocatorKinds::SceneObjectByTagLocator<Family>;
using SceneObjectByTagAndCountLocator = SceneObjectLocatorKinds::SceneObjectByTagAndCountLocator<Family>;
using SceneObjectByTagAndSiblingIndexLocator = SceneObjectLocatorKinds::SceneObjectByTagAndSiblingIndexLocator<Family>;
using SceneObjectByPathRootMatchLocator = SceneObjectLocatorKinds::SceneObjectByPathRootMatchLocator<Family>;
using InstanceUIButtonLocator = SceneObjectLocatorKinds::InstanceUIButtonLocator<Family>;
using SceneUIButtonLocator = SceneObjectLocatorKinds::SceneUIButtonLocator<Family>;

}

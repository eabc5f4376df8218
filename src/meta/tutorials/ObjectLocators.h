#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"
#include "meta/tutorials/SceneObjectLocatorKinds.h"

#include <string>
#include <string_view>

namespace game {

class Button;

namespace UIObjectLocators {

/// A button that a locator found, with the object it was looked for on. Tests true only while both exist.
class LocatedUIButton final : public Object {
public:
    Handle<SceneObject> SceneObject;
    Handle<game::Button> Button;

    static bool IsValid(const Ref<LocatedUIButton>& located);
};

/// Finds the button that a scripted game action taps.
class IButtonLocator : public virtual Object {
public:
    virtual Ref<LocatedUIButton> Locate() const = 0;
};

}

/// Object locators of the scripted game actions: small records in step data that find a control at the moment of use.
/// Nothing is cached. Paths are read in the syntax of XPathUtils.
namespace ObjectLocators {

class ISceneObjectLocator : public virtual Object {
public:
    virtual Handle<SceneObject> Locate(bool warnIfNotFound) const = 0;
};

class UIButtonLocator : public UIObjectLocators::IButtonLocator {};

/// This family's side of the shared locator kinds.
struct Family {
    using ISceneObjectLocator = ObjectLocators::ISceneObjectLocator;
    using UIButtonLocator = ObjectLocators::UIButtonLocator;

    /// A hierarchy path in the syntax of XPathUtils.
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

/// The object of that name, among the active ones, or among all with IncludeInactive.
class SceneObjectByNameLocator final : public ISceneObjectLocator {
public:
    SceneObjectByNameLocator() = default;
    SceneObjectByNameLocator(std::string name, bool includeInactive)
        : Name(std::move(name)), IncludeInactive(includeInactive) {}

    std::string Name;
    bool IncludeInactive = false;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

}

}

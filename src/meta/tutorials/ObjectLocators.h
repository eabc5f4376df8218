#pragma once

#include "engine/reflect/TypeInfo.h"
#include "engine/scene/SceneObject.h"

#include <string>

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
/// Nothing is cached.
namespace ObjectLocators {

class ISceneObjectLocator : public virtual Object {
public:
    virtual Handle<SceneObject> Locate(bool warnIfNotFound) const = 0;
};

class DirectSceneObject final : public ISceneObjectLocator {
public:
    DirectSceneObject() = default;
    explicit DirectSceneObject(Handle<SceneObject> go) : Go(go) {}

    Handle<SceneObject> Go;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override { return Go; }
};

/// A hierarchy path in the syntax of XPathUtils.
class SceneObjectByPathLocator : public ISceneObjectLocator {
public:
    SceneObjectByPathLocator() = default;
    explicit SceneObjectByPathLocator(std::string path) : Path(std::move(path)) {}

    std::string Path;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
    static Handle<SceneObject> SceneObjectFind(std::string_view path);
};

/// The child at Count (from 0) of the object at Path; inactive children count only with IncludeHidden.
class SceneObjectByPathAndCountLocator final : public SceneObjectByPathLocator {
public:
    int32_t Count = 0;
    bool IncludeHidden = false;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The first active object with the tag; never warns.
class SceneObjectByTagLocator : public ISceneObjectLocator {
public:
    SceneObjectByTagLocator() = default;
    explicit SceneObjectByTagLocator(std::string tag) : Tag(std::move(tag)) {}

    std::string Tag;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByTagAndCountLocator final : public SceneObjectByTagLocator {
public:
    int32_t Count = 0;  ///< From 0.

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByTagAndSiblingIndexLocator final : public SceneObjectByTagLocator {
public:
    int32_t SiblingIndex = 0;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

/// The first root whose name begins with StartWith, or the node named ChildName inside it.
class SceneObjectByPathRootMatchLocator final : public ISceneObjectLocator {
public:
    std::string StartWith;
    std::string ChildName;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByNameLocator final : public ISceneObjectLocator {
public:
    SceneObjectByNameLocator() = default;
    SceneObjectByNameLocator(std::string name, bool includeInactive)
        : Name(std::move(name)), IncludeInactive(includeInactive) {}

    std::string Name;
    bool IncludeInactive = false;

    Handle<SceneObject> Locate(bool warnIfNotFound) const override;
};

class UIButtonLocator : public UIObjectLocators::IButtonLocator {};

/// The button record given in the data.
class InstanceUIButtonLocator final : public UIButtonLocator {
public:
    Ref<UIObjectLocators::LocatedUIButton> Button;

    Ref<UIObjectLocators::LocatedUIButton> Locate() const override { return Button; }
};

/// The first active button at or below the child ButtonName (a name or relative path; empty: the object itself) of
/// the object that SceneObjectLocator finds.
class SceneUIButtonLocator final : public UIButtonLocator {
public:
    Ref<ISceneObjectLocator> SceneObjectLocator;
    std::string ButtonName;

    Ref<UIObjectLocators::LocatedUIButton> Locate() const override;
};

}

}

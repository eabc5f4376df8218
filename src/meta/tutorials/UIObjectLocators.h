#pragma once

#include "meta/tutorials/ObjectLocators.h"

#include <string>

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

class DirectSceneObject final : public ISceneObjectLocator {
public:
    DirectSceneObject() = default;
    explicit DirectSceneObject(Handle<engine::SceneObject> go) : Go(go) {}

    Handle<engine::SceneObject> Go;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override { return Go; }
};

/// The first active object of that name, or at the end of that path of names.
class SceneObjectByPathLocator : public ISceneObjectLocator {
public:
    std::string Path;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByPathAndCountLocator final : public SceneObjectByPathLocator {
public:
    int32_t Count = 0;
    bool IncludeHidden = false;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByTagLocator : public ISceneObjectLocator {
public:
    std::string Tag;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByTagAndCountLocator final : public SceneObjectByTagLocator {
public:
    int32_t Count = 0;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByTagAndSiblingIndexLocator final : public SceneObjectByTagLocator {
public:
    int32_t SiblingIndex = 0;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class SceneObjectByPathRootMatchLocator final : public ISceneObjectLocator {
public:
    std::string StartWith;
    std::string ChildName;

    Handle<engine::SceneObject> Locate(bool warnIfNotFound) const override;
};

class InstanceUIButtonLocator final : public UIButtonLocator {
public:
    Ref<LocatedUIButton> Button;

    Ref<LocatedUIButton> Locate() const override { return Button; }
};

class SceneUIButtonLocator final : public UIButtonLocator {
public:
    Ref<ISceneObjectLocator> SceneObjectLocator;
    std::string ButtonName;

    Ref<LocatedUIButton> Locate() const override;
};

}

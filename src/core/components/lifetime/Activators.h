#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Activates its direct children when it is created.
class ActivateChildInPlayMode final : public Component {
private:
    void WhenCreated() override;
};

/// Switches one object on or off when it is created, then removes itself.
class ActivateSceneObjectAtAwake final : public Component {
public:
    Handle<engine::SceneObject> SceneObject;
    bool Activate = false;

private:
    void WhenCreated() override;
};

/// The listed objects are active exactly while it is enabled.
class ChangeActiveStateOnEnableOnDisable final : public Component {
public:
    std::vector<Handle<SceneObject>> Objects;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

/// The base of the components that give a list of objects one state at some moment.
class ObjectsActivator : public Component {
public:
    std::vector<Handle<SceneObject>> Objects;
    bool Active = false;
};

/// Gives the objects the state each time it is enabled.
class SetActiveOnEnable final : public ObjectsActivator {
private:
    void WhenEnabled() override;
};

/// Gives the objects the state each time it is disabled.
class SetActiveOnDisable final : public ObjectsActivator {
private:
    void WhenDisabled() override;
};

/// Gives the objects the state when it is enabled, and the opposite when it is disabled.
class SetActiveOnEnableOnDisable final : public ObjectsActivator {
private:
    void WhenEnabled() override;
    void WhenDisabled() override;
};

}

#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Destroys its object some time after it is created.
class DestroyInPlayMode final : public Component {
public:
    bool UnscaledTime = false;
    float Delay = 0.0f;

private:
    void WhenCreated() override;
};

/// Deactivates its object some time after each enabling. Enabling it again does not call off an earlier wait.
class DisableInPlayMode final : public Component {
public:
    bool UnscaledTime = false;
    float Delay = 0.0f;

private:
    void WhenEnabled() override;
};

/// Marks an object that production builds do without.
class DestroyInProduction final : public Component {
private:
    void WhenCreated() override;
};

/// Marks an object that only development builds keep.
class DestroyInRelease final : public Component {
private:
    void WhenCreated() override;
};

/// Lets its object, which must be a root, survive scene loads.
class DontDestroyOnSceneLoad final : public Component {
private:
    void WhenCreated() override;
};

/// Names the object that an editor selects in place of this one. It does nothing.
class SelectRootInEditor final : public Component {
public:
    Handle<SceneObject> Root;
};

}

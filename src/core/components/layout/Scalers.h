#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// When it is created, makes its authored scale, times Scale, its scale in the world, whatever its parents'.
class LocalScaleToGlobalScaleOnAwake final : public Component {
public:
    float Scale = 1.0f;

private:
    void WhenCreated() override;
};

/// Gives its object a scale in the world when it starts.
class SetWorldScale final : public Component {
public:
    Vector3 Scale = {1.0f, 1.0f, 1.0f};

    void Set();

private:
    void WhenStarted() override;
};

/// Copies another object's local scale each frame.
class SyncLocalScale final : public Component {
public:
    Handle<Transform> Source;

private:
    void EachFrame() override;
};

}

#pragma once

#include "core/components/display/IPauseableAnimation.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

/// Glides between two of its siblings for ever, starting from where it was placed and heading for To.
class MoveFromPointToPoint final : public Component {
public:
    Handle<Transform> From;
    Handle<Transform> To;
    float Speed = 0.0f;  ///< Units a second.

private:
    void WhenCreated() override;
    void EachFixedStep() override;

    float _time = 0.0f;       ///< 0 to 1 on the way out, 1 to 2 on the way back.
    float _totalTime = 0.0f;  ///< Seconds for one way.
};

/// Drifts at a constant local speed.
class MoveWithSpeed final : public Component {
public:
    Vector3 Speed;  ///< Units a second.

private:
    void EachFrame() override;
};

/// Spins in its own space.
class RotateOnAxis final : public Component, public IPauseableAnimation {
public:
    Vector3 rotationSpeed;  ///< Degrees a frame, however long the frame is.
    bool IsPaused = false;

    void Pause() override { IsPaused = true; }
    void Resume() override { IsPaused = false; }

private:
    void EachFrame() override;
};

}

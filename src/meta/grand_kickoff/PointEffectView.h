#pragma once

#include "core/math/MinMax.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace game {

/// A point that bursts out a little way in a random direction, waits, then flies to its target and is gone.
class PointEffectView final : public Component {
public:
    float ScaleOnShowStart = 0.0f;
    float ScaleOnShowEnd = 1.0f;
    MinMax DistanceOnShow{0.9f, 1.1f};
    float ScaleOnFlyStart = 1.0f;
    float ScaleOnFlyEnd = 0.8f;
    float ShowTime = 0.25f;
    float PauseTime = 0.15f;
    float FlyTime = 0.25f;
    Vector3 TargetPosition;
    float AddPauseTime = 0.0f;

    void SetTargetPosition(Vector3 position) { TargetPosition = position; }
    void SetAddPauseTime(float seconds) { AddPauseTime = seconds; }

    /// The in-out sine share of the way at elapsed seconds of duration, clamped to 0..1.
    static float Eased(float elapsed, float duration);

private:
    void WhenCreated() override;

    static Routine Play(Handle<PointEffectView> view);
    static Routine Show(Handle<PointEffectView> view);
    static Routine Fly(Handle<PointEffectView> view);
};

}

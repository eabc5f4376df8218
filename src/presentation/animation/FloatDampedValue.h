#pragma once

#include "core/values/IValue.h"

namespace game {

/// A number that follows its target smoothly and never passes it. It moves only when its owner calls Update.
class FloatDampedValue final : public IMutableValue<float> {
public:
    float Value = 0.0f;
    float Target = 0.0f;
    float Speed = 0.0f;       ///< Units a second, carried from step to step.
    float SmoothTime = 0.0f;  ///< Roughly the seconds to reach the target.
    float MaxSpeed = 0.0f;

    FloatDampedValue() = default;
    FloatDampedValue(float value, float smoothTime, float maxSpeed);

    /// One step of the scaled frame time.
    void Update();
    void Set(float target) override { Target = target; }
    void SetAndUpdate(float target);
    /// Comes to rest on that value, or on the target.
    void Reset(float value);
    void Reset() { Reset(Target); }

    float Get() override { return Value; }
    operator float() const { return Value; }
    std::vector<Ref<IValue>> Inputs() override { return {}; }
};

}

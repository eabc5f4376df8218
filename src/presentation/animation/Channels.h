#pragma once

#include "core/values/IValue.h"
#include "engine/tween/Tween.h"
#include "presentation/animation/StoredTransform.h"

namespace game {

/// A value that a tween drives over time.
class IChannel : public virtual IValue {
public:
    virtual Ref<Tween> Start() = 0;
    virtual void Initialize() = 0;
};

/// The timing of a Channel, whatever its value's type. Its control tween ends when the channel is gone.
class TimedChannel : public IChannel {
public:
    Ref<Tween> ControlTweener;
    engine::Ease Ease = engine::Ease::Linear;
    float Amplitude = Easing::DefaultAmplitude;  ///< For the elastic eases only, as is Period.
    float Period = 0.0f;
    float Duration = 1.0f;

    Ref<Tween> Start() override;
    void Initialize() override {}
    std::vector<Ref<IValue>> Inputs() override { return {}; }
    bool Animated() const override { return true; }
    bool IsEaseElastic() const { return IsElastic(Ease); }
    /// Works out the value from the local times.
    virtual void Evaluate() = 0;

protected:
    /// Both are eased, so an ease that overshoots takes them out of their range.
    float LocalTime = 0.0f;
    float LocalNormalizedTime = 0.0f;
};

/// A T that changes while the control tween runs.
template <class T>
class Channel : public TimedChannel, public virtual IValueOf<T> {
public:
    T Value = {};

    T Get() override { return Value; }
};

class FloatChannel : public Channel<float>, public virtual IFloatValue {};

/// Goes from 0 to 1.
class LinearFloatChannel final : public FloatChannel {
public:
    void Evaluate() override { Value = LocalNormalizedTime; }
};

/// Holds a transform where it was at Initialize, for as long as the tween of Start runs.
class RestPositionChannel final : public IChannel {
public:
    Handle<engine::Transform> Transform;
    TransformSpace Space = TransformSpace::Local;
    game::StoredTransform StoredTransform;

    Ref<Tween> Start() override;
    void Initialize() override;
    std::vector<Ref<IValue>> Inputs() override { return {}; }
    bool Animated() const override { return true; }
    void Evaluate();
};

}

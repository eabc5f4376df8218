#pragma once

#include "presentation/animation/TweenBase.h"

namespace game {

/// The settings of a clip that drives one number, whatever that number lives on.
class FloatTween : public TweenBase {
public:
    enum class TweenType { BlendTo, Noise };

    TweenType Type = TweenType::BlendTo;
    OffsetMode OffsetType = OffsetMode::Absolute;
    NoiseSettings Noise;
    Ref<IFloatValue> NoiseAmplitude = Constant(1.0f);
    Vector2 NoiseMaximumTime = {0.25f, 0.75f};  ///< The shares of the run between which the noise is at its full.
    Ref<IFloatValue> To = Constant(0.0f);

protected:
    Ref<Tween> Drive(const Tweens::Getter<float>& getter, const Tweens::Setter<float>& setter) const;
};

/// Drives a number of a context that is found on the target: a Handle to a component, or a record that tests false
/// when it is empty.
template <class Context>
class FloatTweenBase : public FloatTween {
public:
    Ref<Tween> ConstructTween(Component& target) override {
        const Context context = ResolveContext(target);
        if (!context) {
            return {};
        }
        InitTween(context);
        const Ref<FloatTweenBase> clip = this;
        const auto getter = [clip, context] { return clip->GetValue(context); };
        const auto setter = [clip, context](float value) { clip->Do(context, value); };
        if constexpr (std::is_convertible_v<Context, Handle<Object>>) {
            return Drive(getter, setter)->SetTarget(context);
        } else {
            return Drive(getter, setter)->SetLink(target);
        }
    }

    /// By default, the target's own component of that type.
    virtual Context ResolveContext(Component& target) {
        if constexpr (std::is_convertible_v<Context, Handle<Object>>) {
            return target.GetComponent<std::remove_reference_t<decltype(*Context())>>();
        } else {
            return {};
        }
    }

    virtual void InitTween(const Context& context) {}
    virtual void Do(const Context& context, float value) = 0;
    virtual float GetValue(const Context& context) = 0;
};

}

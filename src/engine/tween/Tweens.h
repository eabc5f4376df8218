#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/tween/Sequence.h"

/// Makes tweens of any value, and finds the running ones. Give a tween whose functions use an object that object as
/// its target, so that it ends with it.
namespace engine::Tweens {

template <class T>
using Getter = std::function<T()>;
template <class T>
using Setter = std::function<void(T)>;

/// Shows an eased share of the way: 0 is the start and 1 the end, and some eases and loops go beyond both.
using Writer = Setter<float>;

/// The general form. `begin` runs once, when the tween starts, to look at the start value.
Ref<Tween> Custom(std::function<Writer()> begin, float duration);

/// From what the getter gives when the tween starts.
Ref<Tween> To(Getter<float> get, Setter<float> set, float to, float duration);
Ref<Tween> To(Getter<Vector2> get, Setter<Vector2> set, Vector2 to, float duration);
Ref<Tween> To(Getter<Vector3> get, Setter<Vector3> set, Vector3 to, float duration);
Ref<Tween> To(Getter<Color> get, Setter<Color> set, Color to, float duration);

/// Drives a number between two given values.
Ref<Tween> Number(float from, float to, float duration, Setter<float> set);

/// Tweens a property of an object, which becomes the target:
/// `Tweens::Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, 0.0f, 0.2f)`.
template <class Owner, class Get, class Set, class T>
Ref<Tween> Property(Handle<Owner> owner, Get get, Set set, T to, float duration) {
    const Getter<T> getter = [owner, get] { return std::invoke(get, *owner); };
    const Setter<T> setter = [owner, set](T value) { std::invoke(set, *owner, value); };
    return To(getter, setter, to, duration)->SetTarget(owner);
}

Ref<Sequence> MakeSequence();
Ref<Tween> DelayedCall(float delay, Callback callback, bool unscaled = true);

/// Appends the active tweens of that target, without those inside sequences.
void Collect(Handle<Object> target, std::vector<Ref<Tween>>& tweens);
/// Kills the tweens that Collect finds and returns their number.
int Kill(Handle<Object> target, bool complete = false);
/// Whether the tween is present and active.
bool IsActive(const Ref<Tween>& tween);

/// The mode that tweens get when they are made; Normal at first.
TweenUpdate DefaultUpdate();
void SetDefaultUpdate(TweenUpdate update);
/// Advances all the tweens whose mode is Manual.
void ManualUpdate(float delta, float unscaledDelta);

}

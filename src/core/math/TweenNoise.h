#pragma once

#include "core/math/NoiseUtils.h"

/// Tweens that add noise to the value that the getter gives when the tween is made. They have no target.
/// A number as a vector's amplitude gives all its components the same offset.
namespace game::TweenNoise {

Ref<Tween> Noise(const Tweens::Getter<Vector3>& getter, const Tweens::Setter<Vector3>& setter,
                 const NoiseSampler& noise, Vector3 amplitude, float duration, NoiseUtils::Window window = {});
Ref<Tween> Noise(const Tweens::Getter<Vector3>& getter, const Tweens::Setter<Vector3>& setter,
                 const NoiseSampler& noise, float amplitude, float duration, NoiseUtils::Window window = {});
Ref<Tween> Noise(const Tweens::Getter<Vector2>& getter, const Tweens::Setter<Vector2>& setter,
                 const NoiseSampler& noise, Vector2 amplitude, float duration, NoiseUtils::Window window = {});
Ref<Tween> Noise(const Tweens::Getter<Vector2>& getter, const Tweens::Setter<Vector2>& setter,
                 const NoiseSampler& noise, float amplitude, float duration, NoiseUtils::Window window = {});
Ref<Tween> Noise(const Tweens::Getter<float>& getter, const Tweens::Setter<float>& setter, const NoiseSampler& noise,
                 float amplitude, float duration, NoiseUtils::Window window = {});

}

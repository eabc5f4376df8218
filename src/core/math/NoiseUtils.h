#pragma once

#include "core/math/NoiseSampler.h"
#include "engine/tween/Tweens.h"

#include <optional>

namespace engine {

class Transform;

}

namespace game {

/// The shares of a tween's run by which its noise has faded in, and at which it begins to fade out.
struct NoiseWindow {
    float NoiseStart = 0.0f;
    float NoiseEnd = 1.0f;
};

/// Tweens that add noise to what a transform had when the tween was made; the transform is their target. With a window
/// they begin and end without noise. Angles are in degrees.
namespace NoiseUtils {

using Window = std::optional<NoiseWindow>;

/// Rises smoothly from 0 to 1 until `start`, and falls back from `end` on. A start of 0 means no rise, an end of 1 no
/// fall.
float NormalizedBump(float progress, float start, float end);

/// What all noise tweens are made of. `write` gets the noise time in seconds, the progress, and the window's envelope.
Ref<Tween> Drive(float duration, Window window, std::function<void(float time, float progress, float envelope)> write);

Ref<Tween> DORotationNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                           Window window = {});
Ref<Tween> DOLocalRotationNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, Window window = {});
Ref<Tween> DOScaleNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                        Window window = {});
Ref<Tween> DOScaleUniformNoise(Handle<Transform> transform, const NoiseSampler& noise, float amplitude, float duration,
                               Window window = {});
Ref<Tween> DOPositionNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                           Window window = {});
Ref<Tween> DOLocalPositionNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, Window window = {});

/// The Normal forms push to the side only: across both the way and the projection axis.
Ref<Tween> DOMoveWithNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, Vector3 amplitude,
                           float duration, NoiseWindow window);
Ref<Tween> DOLocalMoveWithNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, NoiseWindow window);
Ref<Tween> DOMoveWithNormalNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, float amplitude,
                                 Vector3 projectionAxis, float duration, NoiseWindow window);
Ref<Tween> DOLocalMoveWithNormalNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise,
                                      float amplitude, Vector3 projectionAxis, float duration, NoiseWindow window);
Ref<Tween> DOBezierSegmentWithNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                    Vector3 inGradient, const NoiseSampler& noise, Vector3 amplitude,
                                    NoiseWindow window);
Ref<Tween> DOLocalBezierSegmentWithNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                         Vector3 inGradient, const NoiseSampler& noise, Vector3 amplitude,
                                         NoiseWindow window);
Ref<Tween> DOBezierSegmentWithNormalNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                          Vector3 inGradient, const NoiseSampler& noise, float amplitude,
                                          Vector3 projectionAxis, NoiseWindow window);
Ref<Tween> DOLocalBezierSegmentWithNormalNoise(Handle<Transform> transform, Vector3 to, float duration,
                                               Vector3 outGradient, Vector3 inGradient, const NoiseSampler& noise,
                                               float amplitude, Vector3 projectionAxis, NoiseWindow window);

}

}

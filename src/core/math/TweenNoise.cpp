/*
 * Turns noise into tweens over plain values. Each overload reads its getter once, pairs that
 * resting value with a sampler call of the matching shape, and leaves the timing and the envelope
 * to NoiseUtils::Drive through AddOffset.
 */
#include "core/math/TweenNoise.h"

namespace game::TweenNoise {
namespace {

template <class T, class Offset>
Ref<Tween> AddOffset(T rest, const Tweens::Setter<T>& setter, float duration, NoiseUtils::Window window,
                     Offset offset) {
    // Each write starts from the stored rest, so offsets do not add up from step to step: a rest
    // of 10, an offset of 2 and an envelope of 0.5 write 11. Whatever else changes the value
    // meanwhile is overwritten. The lambda captures copies, since the setter reference may be gone
    // when the tween runs.
    return NoiseUtils::Drive(duration, window,
                             [=](float time, float, float envelope) { setter(rest + offset(time) * envelope); });
}

}

Ref<Tween> Noise(const Tweens::Getter<Vector3>& getter, const Tweens::Setter<Vector3>& setter,
                 const NoiseSampler& noise, Vector3 amplitude, float duration, NoiseUtils::Window window) {
    return AddOffset(getter(), setter, duration, window, [=](float time) { return noise.Get3D(time, amplitude); });
}

Ref<Tween> Noise(const Tweens::Getter<Vector3>& getter, const Tweens::Setter<Vector3>& setter,
                 const NoiseSampler& noise, float amplitude, float duration, NoiseUtils::Window window) {
    // One sample scales Vector3::One, so the components move together.
    return AddOffset(getter(), setter, duration, window,
                     [=](float time) { return Vector3::One * noise.Get(time, amplitude); });
}

Ref<Tween> Noise(const Tweens::Getter<Vector2>& getter, const Tweens::Setter<Vector2>& setter,
                 const NoiseSampler& noise, Vector2 amplitude, float duration, NoiseUtils::Window window) {
    return AddOffset(getter(), setter, duration, window, [=](float time) { return noise.Get2D(time, amplitude); });
}

Ref<Tween> Noise(const Tweens::Getter<Vector2>& getter, const Tweens::Setter<Vector2>& setter,
                 const NoiseSampler& noise, float amplitude, float duration, NoiseUtils::Window window) {
    return AddOffset(getter(), setter, duration, window,
                     [=](float time) { return Vector2::One * noise.Get(time, amplitude); });
}

Ref<Tween> Noise(const Tweens::Getter<float>& getter, const Tweens::Setter<float>& setter, const NoiseSampler& noise,
                 float amplitude, float duration, NoiseUtils::Window window) {
    return AddOffset(getter(), setter, duration, window, [=](float time) { return noise.Get(time, amplitude); });
}

}

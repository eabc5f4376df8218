/*
 * Builds tweens that shake a Transform with noise, either around the pose it has or along a path
 * to a target. The first kind goes through Around, which leaves the work to TweenNoise. The second
 * pairs a path, Line or Segment, with a wobble, FreeNoise or SideNoise, in Follow, which writes
 * path point plus offset whenever Drive calls back. The starting pose is read when the tween is
 * created, not when it first runs, so the transform should already be in place by then.
 */
#include "core/math/NoiseUtils.h"

#include "core/math/GeomUtil.h"
#include "core/math/TweenNoise.h"
#include "engine/math/Math.h"
#include "engine/scene/Transform.h"

namespace game::NoiseUtils {
namespace {

using Setter = void (Transform::*)(Vector3);

struct Line {
    Vector3 From;
    Vector3 To;

    Vector3 Point(float progress) const { return Vector3::Lerp(From, To, progress); }
    // A line has the same direction throughout. The unused parameter keeps the signature that
    // Follow calls on either path type.
    Vector3 Gradient(float) const { return To - From; }
};

// A cubic curve whose inner control points come from the gradients. InGradient is subtracted, so
// it points the way the transform travels on arrival: on one axis, from 0 to 10 with gradients 2
// and 3, the control points are 2 and 7.
struct Segment {
    Vector3 From;
    Vector3 To;
    Vector3 OutGradient;
    Vector3 InGradient;

    Vector3 Point(float progress) const {
        return GeomUtil::Bezier::GetPoint(From, From + OutGradient, To - InGradient, To, progress);
    }

    Vector3 Gradient(float progress) const {
        return GeomUtil::Bezier::GetGradient(From, From + OutGradient, To - InGradient, To, progress);
    }
};

struct FreeNoise {
    NoiseSampler Noise;
    Vector3 Amplitude;

    // Shakes on all three axes whatever the path does, so the gradient goes unused.
    Vector3 Offset(float time, Vector3) const { return Noise.Get3D(time, Amplitude); }
};

// Shakes along one line only, at right angles to both the path and ProjectionAxis. A gradient of
// (5, 0, 0) with the axis (0, 1, 0) gives (0, 0, 1) as the direction. Normalizing keeps the path's
// speed out of the amplitude. The axis must not run parallel to the path, since the cross product
// is then zero and names no side.
struct SideNoise {
    NoiseSampler Noise;
    float Amplitude = 0.0f;
    Vector3 ProjectionAxis;

    Vector3 Offset(float time, Vector3 gradient) const {
        return Vector3::Cross(gradient, ProjectionAxis).Normalized() * Noise.Get(time, Amplitude);
    }
};

// The member pointer lets one function serve position, rotation and scale. Amplitude is a Vector3
// or a float and is passed on as it is.
template <class Amplitude>
Ref<Tween> Around(Handle<Transform> transform, Setter set, Vector3 rest, const NoiseSampler& noise, Amplitude amplitude,
                  float duration, Window window) {
    // Returns the pose captured at creation. Reading the live value instead would feed the noise
    // already written back into the centre it swings around.
    const Tweens::Getter<Vector3> getter = [rest] { return rest; };
    const Tweens::Setter<Vector3> setter = [transform, set](Vector3 value) { (*transform.*set)(value); };
    return TweenNoise::Noise(getter, setter, noise, amplitude, duration, window)->SetTarget(transform);
}

template <class Path, class Wobble>
Ref<Tween> Follow(Handle<Transform> transform, Setter set, Path path, Wobble wobble, float duration,
                  NoiseWindow window) {
    // Captures by copy because the callback outlives this call. The envelope scales the offset
    // alone, so where it is 0 the transform lies exactly on the path.
    const auto write = [=](float time, float progress, float envelope) {
        (*transform.*set)(path.Point(progress) + wobble.Offset(time, path.Gradient(progress)) * envelope);
    };
    return Drive(duration, window, write)->SetTarget(transform);
}

}

// Rises over 0..start, holds at 1 and falls over end..1. With start 0.2 and end 0.8, a progress of
// 0.1 gives 0.5, 0.5 gives 1 and 0.9 gives 0.5. It relies on SmoothStep holding its result at 0 or
// 1 outside the ramp.
float NormalizedBump(float progress, float start, float end) {
    // A start of 0 means full strength at once, and an end of 1 means no fade-out. Both cases are
    // taken out because the ramp would divide by zero.
    const float rise = start == 0.0f ? 1.0f : Math::SmoothStep(0.0f, 1.0f, progress / start);
    const float fall = end == 1.0f ? 0.0f : Math::SmoothStep(0.0f, 1.0f, (progress - end) / (1.0f - end));
    return rise * (1.0f - fall);
}

// Runs progress from 0 to 1 and derives the rest from it. Without a window the envelope stays at
// 1.
Ref<Tween> Drive(float duration, Window window, std::function<void(float time, float progress, float envelope)> write) {
    return Tweens::Number(0.0f, 1.0f, duration, [duration, window, write = std::move(write)](float progress) {
        const float envelope = window ? NormalizedBump(progress, window->NoiseStart, window->NoiseEnd) : 1.0f;
        // The noise is sampled by elapsed time, not progress, so a longer tween shows more of the
        // noise instead of a slower version of it: progress 0.5 of a duration of 4 samples at 2.
        write(progress * duration, progress, envelope);
    });
}

Ref<Tween> DORotationNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                           Window window) {
    return Around(transform, &Transform::SetEulerAngles, transform->EulerAngles(), noise, amplitude, duration, window);
}

Ref<Tween> DOLocalRotationNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, Window window) {
    // The noise is added to Euler angles, so the local rotation is converted first and the
    // amplitude applies to each angle.
    const Vector3 angles = transform->LocalRotation().Euler();
    return Around(transform, &Transform::SetLocalEulerAngles, angles, noise, amplitude, duration, window);
}

Ref<Tween> DOScaleNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                        Window window) {
    return Around(transform, &Transform::SetLocalScale, transform->LocalScale(), noise, amplitude, duration, window);
}

Ref<Tween> DOScaleUniformNoise(Handle<Transform> transform, const NoiseSampler& noise, float amplitude, float duration,
                               Window window) {
    // The amplitude stays a single float here, which is how TweenNoise can tell this from the
    // per-axis form above.
    return Around(transform, &Transform::SetLocalScale, transform->LocalScale(), noise, amplitude, duration, window);
}

Ref<Tween> DOPositionNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude, float duration,
                           Window window) {
    return Around(transform, &Transform::SetPosition, transform->Position(), noise, amplitude, duration, window);
}

Ref<Tween> DOLocalPositionNoise(Handle<Transform> transform, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, Window window) {
    return Around(transform, &Transform::SetLocalPosition, transform->LocalPosition(), noise, amplitude, duration,
                  window);
}

Ref<Tween> DOMoveWithNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, Vector3 amplitude,
                           float duration, NoiseWindow window) {
    // The path's start is fixed here; moving the transform afterwards does not shift it, as each
    // update writes a position computed from this line.
    const Line path{transform->Position(), to};
    return Follow(transform, &Transform::SetPosition, path, FreeNoise{noise, amplitude}, duration, window);
}

Ref<Tween> DOLocalMoveWithNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, Vector3 amplitude,
                                float duration, NoiseWindow window) {
    // Start and target are both in the parent's space, so the path moves along with the parent.
    const Line path{transform->LocalPosition(), to};
    return Follow(transform, &Transform::SetLocalPosition, path, FreeNoise{noise, amplitude}, duration, window);
}

Ref<Tween> DOMoveWithNormalNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise, float amplitude,
                                 Vector3 projectionAxis, float duration, NoiseWindow window) {
    const Line path{transform->Position(), to};
    // The amplitude is one number because the shake has a single direction, which SideNoise finds
    // from the path and projectionAxis.
    return Follow(transform, &Transform::SetPosition, path, SideNoise{noise, amplitude, projectionAxis}, duration,
                  window);
}

Ref<Tween> DOLocalMoveWithNormalNoise(Handle<Transform> transform, Vector3 to, const NoiseSampler& noise,
                                      float amplitude, Vector3 projectionAxis, float duration, NoiseWindow window) {
    const Line path{transform->LocalPosition(), to};
    return Follow(transform, &Transform::SetLocalPosition, path, SideNoise{noise, amplitude, projectionAxis}, duration,
                  window);
}

Ref<Tween> DOBezierSegmentWithNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                    Vector3 inGradient, const NoiseSampler& noise, Vector3 amplitude,
                                    NoiseWindow window) {
    // Both gradients are relative vectors, while the target is a position. With a window that
    // fades at both ends, the tween starts and finishes exactly on the curve's end points.
    const Segment path{transform->Position(), to, outGradient, inGradient};
    return Follow(transform, &Transform::SetPosition, path, FreeNoise{noise, amplitude}, duration, window);
}

Ref<Tween> DOLocalBezierSegmentWithNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                         Vector3 inGradient, const NoiseSampler& noise, Vector3 amplitude,
                                         NoiseWindow window) {
    const Segment path{transform->LocalPosition(), to, outGradient, inGradient};
    return Follow(transform, &Transform::SetLocalPosition, path, FreeNoise{noise, amplitude}, duration, window);
}

Ref<Tween> DOBezierSegmentWithNormalNoise(Handle<Transform> transform, Vector3 to, float duration, Vector3 outGradient,
                                          Vector3 inGradient, const NoiseSampler& noise, float amplitude,
                                          Vector3 projectionAxis, NoiseWindow window) {
    const Segment path{transform->Position(), to, outGradient, inGradient};
    // The curve's direction changes with progress, so the sideways direction is worked out anew
    // for each update and turns with the curve.
    return Follow(transform, &Transform::SetPosition, path, SideNoise{noise, amplitude, projectionAxis}, duration,
                  window);
}

Ref<Tween> DOLocalBezierSegmentWithNormalNoise(Handle<Transform> transform, Vector3 to, float duration,
                                               Vector3 outGradient, Vector3 inGradient, const NoiseSampler& noise,
                                               float amplitude, Vector3 projectionAxis, NoiseWindow window) {
    // The target, gradients and projectionAxis are all taken in the parent's space, to match
    // SetLocalPosition.
    const Segment path{transform->LocalPosition(), to, outGradient, inGradient};
    return Follow(transform, &Transform::SetLocalPosition, path, SideNoise{noise, amplitude, projectionAxis}, duration,
                  window);
}

}

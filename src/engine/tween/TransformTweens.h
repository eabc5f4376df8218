#pragma once

#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"

namespace engine {

class RectTransform;
class Transform;

enum class RotateMode {
    Fast,           ///< To the angles, the short way round.
    FastBeyond360,  ///< To the angles as they are written, whole turns included.
    WorldAxisAdd,   ///< By the angles, around the axes of the world or the parent.
    LocalAxisAdd,   ///< By the angles, around the object's own axes.
};

/// The axis along which LookAt ignores the distance to its point.
enum class AxisConstraint { None = 0, X = 2, Y = 4, Z = 8, W = 16 };

/// Tweens of a transform, which is their target. Each starts from the value that it finds when it starts.
/// The Blend forms add their change bit by bit, so that several can act on one transform at once.
namespace Tweens {

Ref<Tween> Move(Handle<Transform> transform, Vector3 to, float duration);
Ref<Tween> LocalMove(Handle<Transform> transform, Vector3 to, float duration);
Ref<Tween> LocalMoveX(Handle<Transform> transform, float to, float duration);
Ref<Tween> LocalMoveY(Handle<Transform> transform, float to, float duration);
Ref<Tween> AnchoredMove(Handle<RectTransform> rect, Vector2 to, float duration);
Ref<Tween> AnchoredMoveX(Handle<RectTransform> rect, float to, float duration);
Ref<Tween> AnchoredMoveY(Handle<RectTransform> rect, float to, float duration);
Ref<Tween> BlendMove(Handle<Transform> transform, Vector3 by, float duration);
Ref<Tween> BlendLocalMove(Handle<Transform> transform, Vector3 by, float duration);

Ref<Tween> Rotate(Handle<Transform> transform, Vector3 degrees, float duration, RotateMode mode = RotateMode::Fast);
Ref<Tween> LocalRotate(Handle<Transform> transform, Vector3 degrees, float duration,
                       RotateMode mode = RotateMode::Fast);
Ref<Tween> Rotate(Handle<Transform> transform, Quaternion to, float duration);
Ref<Tween> LocalRotate(Handle<Transform> transform, Quaternion to, float duration);
Ref<Tween> BlendRotate(Handle<Transform> transform, Vector3 by, float duration, RotateMode mode = RotateMode::Fast);
Ref<Tween> BlendLocalRotate(Handle<Transform> transform, Vector3 by, float duration,
                            RotateMode mode = RotateMode::Fast);
/// Turns the object's forward axis to a point in the world.
Ref<Tween> LookAt(Handle<Transform> transform, Vector3 point, float duration,
                  AxisConstraint constraint = AxisConstraint::None, Vector3 up = Vector3::Up);

Ref<Tween> Scale(Handle<Transform> transform, Vector3 to, float duration);
Ref<Tween> BlendScale(Handle<Transform> transform, Vector3 by, float duration);

/// A kick to the local value plus `punch` that swings out and ends where it began. Vibrato is swings a second;
/// elasticity, from 0 to 1, is how far they go to the opposite side.
Ref<Tween> PunchPosition(Handle<Transform> transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Ref<Tween> PunchRotation(Handle<Transform> transform, Vector3 punch, float duration, int vibrato = 10,
                         float elasticity = 1.0f);
Ref<Tween> PunchScale(Handle<Transform> transform, Vector3 punch, float duration, int vibrato = 10,
                      float elasticity = 1.0f);

/// Random jolts around the local value, at most `strength` on each axis, that fade out and end where they began.
/// Randomness is how many degrees a jolt may stray from the opposite of the one before.
Ref<Tween> ShakePosition(Handle<Transform> transform, Vector3 strength, float duration, int vibrato = 10,
                         float randomness = 90.0f);
Ref<Tween> ShakeRotation(Handle<Transform> transform, Vector3 strength, float duration, int vibrato = 10,
                         float randomness = 90.0f);
Ref<Tween> ShakeScale(Handle<Transform> transform, Vector3 strength, float duration, int vibrato = 10,
                      float randomness = 90.0f);

}

}

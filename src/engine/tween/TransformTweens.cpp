/*
 * Builds the tweens that write a transform's position, rotation or scale. The public functions
 * choose a property as a getter and setter pair and pass it to a shared helper. FromStart computes
 * its values from the one captured at the start, so it overwrites what others write to that
 * property meanwhile, while Stepwise changes whatever the property holds now and so mixes with
 * other tweens. Both give Custom a function that runs at the first show and returns the writer,
 * which then receives the eased shares. A share may lie outside 0 to 1 when an ease overshoots or
 * loops are incremental, so the value functions must not assume that range.
 */
#include "engine/tween/TransformTweens.h"

#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

DESCRIBE_ENUM(RotateMode, Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd);
DESCRIBE_ENUM(AxisConstraint, None, X, Y, Z, W);

namespace Tweens {
namespace {

/// One property of a transform.
template <class T>
struct Access {
    // Member pointers let one helper serve several properties, in world or local space, without a
    // copy of the helper for each.
    T (Transform::*Get)() const;
    void (Transform::*Set)(T);
};

constexpr Access<Vector3> WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Access<Vector3> LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Access<Vector3> WorldAngles{&Transform::EulerAngles, &Transform::SetEulerAngles};
constexpr Access<Vector3> LocalAngles{&Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles};
constexpr Access<Vector3> LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};
constexpr Access<Quaternion> WorldRotation{&Transform::Rotation, &Transform::SetRotation};
constexpr Access<Quaternion> LocalRotation{&Transform::LocalRotation, &Transform::SetLocalRotation};

/// Writes valueAt(the value at the start, share).
template <class T, class Function>
Ref<Tween> FromStart(Handle<Transform> transform, Access<T> access, float duration, Function valueAt) {
    // Runs at the first show and not when the tween is made, so a tween with a delay starts from
    // the value that the property has once the delay is over.
    const auto begin = [=]() -> Writer {
        const T start = (*transform.*access.Get)();
        return [=](float share) { (*transform.*access.Set)(valueAt(start, share)); };
    };
    // As the target, the transform counts in IsActive, which MoveTo tests before it shows
    // anything: once the transform is gone, MoveTo no longer reaches the writer.
    return Custom(begin, duration)->SetTarget(transform);
}

/// Writes step(the value now, the share last written, share).
template <class T, class Function>
Ref<Tween> Stepwise(Handle<Transform> transform, Access<T> access, float duration, Function step) {
    const auto begin = [=]() -> Writer {
        // The writer keeps the last share as its own state, starting at 0 because nothing has been
        // added yet. Shares of 0.3 and then 0.5 call step with (0, 0.3) and (0.3, 0.5).
        return [=, last = 0.0f](float share) mutable {
            (*transform.*access.Set)(step((*transform.*access.Get)(), std::exchange(last, share), share));
        };
    };
    return Custom(begin, duration)->SetTarget(transform);
}

Ref<Tween> Blend(Handle<Transform> transform, Access<Vector3> access, Vector3 by, float duration) {
    return Stepwise(transform, access, duration,
                    [by](Vector3 now, float last, float share) { return now + by * (share - last); });
}

// Reads the whole vector again at each write and replaces one component, so the other axes keep
// what other code or tweens gave them, and tweens of X and Y can run side by side.
template <class Owner, class Vector>
Ref<Tween> MoveAxis(Handle<Owner> owner, Vector (Owner::*get)() const, void (Owner::*set)(Vector), float Vector::* axis,
                    float to, float duration) {
    const auto getAxis = [=](const Owner& moved) { return (moved.*get)().*axis; };
    const auto setAxis = [=](Owner& moved, float value) {
        Vector position = (moved.*get)();
        position.*axis = value;
        (moved.*set)(position);
    };
    return Property(owner, getAxis, setAxis, to, duration);
}

// Works on each axis by itself and gives a signed difference: from 350 to 10 it is 20, not -340.
Vector3 ShortestTurn(Vector3 from, Vector3 to) {
    return {Math::DeltaAngle(from.X, to.X), Math::DeltaAngle(from.Y, to.Y), Math::DeltaAngle(from.Z, to.Z)};
}

// The order of the factors picks the axes: a turn on the right acts around the object's own axes,
// one on the left around those of the world or parent. Any mode but LocalAxisAdd takes the left,
// which BlendTurn relies on for the Fast modes.
Quaternion Turned(Quaternion rotation, Quaternion turn, RotateMode mode) {
    return mode == RotateMode::LocalAxisAdd ? rotation * turn : turn * rotation;
}

// The two adding modes turn the start rotation, while the other two interpolate Euler angles
// towards `degrees`. That is why both kinds of access are needed.
Ref<Tween> RotateByMode(Handle<Transform> transform, Access<Vector3> angles, Access<Quaternion> rotation,
                        Vector3 degrees, float duration, RotateMode mode) {
    if (mode == RotateMode::WorldAxisAdd || mode == RotateMode::LocalAxisAdd) {
        // The degrees are scaled before they become a quaternion, which cannot hold whole turns:
        // 720 degrees at a share of 0.25 is a half turn, but a quaternion made from 720 would be
        // no turn at all.
        return FromStart(transform, rotation, duration, [=](Quaternion start, float share) {
            return Turned(start, Quaternion::FromEuler(degrees * share), mode);
        });
    }
    // From 350 to 10, Fast adds 20 and ends at 370, the same direction as 10; FastBeyond360 adds
    // -340 and turns back almost a full circle.
    return FromStart(transform, angles, duration, [=](Vector3 start, float share) {
        return start + (mode == RotateMode::Fast ? ShortestTurn(start, degrees) : degrees - start) * share;
    });
}

// Unclamped, so that an ease that overshoots can swing past `to` and come back.
Ref<Tween> Slerp(Handle<Transform> transform, Access<Quaternion> access, Quaternion to, float duration) {
    return FromStart(transform, access, duration,
                     [to](Quaternion start, float share) { return Quaternion::SlerpUnclamped(start, to, share); });
}

Ref<Tween> BlendTurn(Handle<Transform> transform, Access<Quaternion> access, Vector3 by, float duration,
                     RotateMode mode) {
    // Measured from zero, Fast cuts a turn to its short equivalent: 270 becomes -90. The other
    // modes keep the degrees as given.
    const Vector3 degrees = mode == RotateMode::Fast ? ShortestTurn({}, by) : by;
    // Euler turns do not add up like vectors, so the difference of two shares cannot be applied
    // directly. The whole turn up to the last share is taken off and the whole turn up to the new
    // share put on.
    return Stepwise(transform, access, duration, [=](Quaternion now, float last, float share) {
        const Quaternion undone = Turned(now, Quaternion::FromEuler(degrees * last).Inverse(), mode);
        // The result is read back at the next write, so without normalizing, rounding errors would
        // build up over the frames.
        return Turned(undone, Quaternion::FromEuler(degrees * share), mode).Normalized();
    });
}

// Two swings are the least that show anything, one out and one back, since the path's ends are at
// rest. The upper limit bounds the size of the path. A vibrato of 10 over 0.5 seconds gives 5
// swings, over 0.1 seconds 2 instead of 1.
int SwingCount(float duration, int vibrato) {
    return std::clamp(Math::ToInt(static_cast<float>(vibrato) * duration), 2, 10000);
}

/// The offsets that a punch passes through, from rest to rest.
std::vector<Vector3> PunchPath(Vector3 punch, int swings, float elasticity) {
    // The loop fills only the inner points; the first and last keep their default, which is rest.
    // A punch of 8 with 4 swings and an elasticity of 0.5 passes through 0, 8, -3, 4, 0.
    std::vector<Vector3> path(swings + 1);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        const float strength = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        // Even swings go the way of the punch and odd ones the opposite way. With an elasticity of
        // 0 the odd ones stop at rest instead of crossing it.
        path[swing + 1] = punch * strength * (swing % 2 == 0 ? 1.0f : -Math::Clamp01(elasticity));
    }
    return path;
}

// Draws its random numbers when the tween is made, so a shake that loops repeats the same jolts.
// As in PunchPath, the first and last points stay at rest.
std::vector<Vector3> ShakePath(Vector3 strength, int swings, float randomness) {
    std::vector<Vector3> path(swings + 1);
    float heading = Random::Range(0.0f, 360.0f);
    for (int swing = 0; swing + 1 < swings; ++swing) {
        // Half a turn plus a random stray: with a randomness of 0 the jolts go back and forth
        // along one line in X and Y.
        heading += 180.0f + Random::Range(-randomness, randomness);
        const Vector3 direction(Vector2::FromHeading(heading), swing % 2 == 0 ? 1.0f : -1.0f);
        // Varies Z alone, whose direction is just 1 or -1; X and Y already vary with the heading.
        const float depth = Random::Range(0.5f, 1.0f);
        // Falls evenly with the swings: with 5 of them the jolts have 1, 0.8, 0.6 and 0.4 of the
        // strength.
        const float fade = 1.0f - static_cast<float>(swing) / static_cast<float>(swings);
        path[swing + 1] = direction * Vector3(1.0f, 1.0f, depth) * strength * fade;
    }
    return path;
}

// Plays a path of offsets on top of the start value, with the same time for each stretch between
// two points.
Ref<Tween> Swing(Handle<Transform> transform, Access<Vector3> access, std::vector<Vector3> path, float duration) {
    const auto valueAt = [path = std::move(path)](Vector3 start, float share) {
        const int swings = static_cast<int>(path.size()) - 1;
        // Repeat drops whole loops from the share, so incremental loops replay the path around the
        // same start instead of running off its end. With 4 swings, a share of 0.6 gives 2.4: 0.4
        // of the way from point 2 to point 3.
        const float along = Math::Repeat(share, 1.0f) * static_cast<float>(swings);
        // The limit keeps swing + 1 inside the path, even if rounding brings `along` up to the
        // number of swings.
        const int swing = std::min(Math::ToInt(along), swings - 1);
        const float eased = Easing{Ease::InOutSine}.Evaluate(along - static_cast<float>(swing));
        return start + Vector3::LerpUnclamped(path[swing], path[swing + 1], eased);
    };
    // The swings are eased one by one above, slowing at each turning point. The tween's default
    // ease on top would crowd them towards the start.
    return FromStart(transform, access, duration, valueAt)->SetEase(Ease::Linear);
}

}

Ref<Tween> Move(Handle<Transform> transform, Vector3 to, float duration) {
    return Property(transform, WorldPosition.Get, WorldPosition.Set, to, duration);
}

Ref<Tween> LocalMove(Handle<Transform> transform, Vector3 to, float duration) {
    return Property(transform, LocalPosition.Get, LocalPosition.Set, to, duration);
}

Ref<Tween> LocalMoveX(Handle<Transform> transform, float to, float duration) {
    return MoveAxis(transform, LocalPosition.Get, LocalPosition.Set, &Vector3::X, to, duration);
}

Ref<Tween> LocalMoveY(Handle<Transform> transform, float to, float duration) {
    return MoveAxis(transform, LocalPosition.Get, LocalPosition.Set, &Vector3::Y, to, duration);
}

Ref<Tween> AnchoredMove(Handle<RectTransform> rect, Vector2 to, float duration) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, duration);
}

Ref<Tween> AnchoredMoveX(Handle<RectTransform> rect, float to, float duration) {
    return MoveAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::X, to,
                    duration);
}

Ref<Tween> AnchoredMoveY(Handle<RectTransform> rect, float to, float duration) {
    return MoveAxis(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, &Vector2::Y, to,
                    duration);
}

Ref<Tween> BlendMove(Handle<Transform> transform, Vector3 by, float duration) {
    return Blend(transform, WorldPosition, by, duration);
}

Ref<Tween> BlendLocalMove(Handle<Transform> transform, Vector3 by, float duration) {
    return Blend(transform, LocalPosition, by, duration);
}

// Passes angles and rotation of the same space, as the mode decides which of them is written.
Ref<Tween> Rotate(Handle<Transform> transform, Vector3 degrees, float duration, RotateMode mode) {
    return RotateByMode(transform, WorldAngles, WorldRotation, degrees, duration, mode);
}

Ref<Tween> LocalRotate(Handle<Transform> transform, Vector3 degrees, float duration, RotateMode mode) {
    return RotateByMode(transform, LocalAngles, LocalRotation, degrees, duration, mode);
}

Ref<Tween> Rotate(Handle<Transform> transform, Quaternion to, float duration) {
    return Slerp(transform, WorldRotation, to, duration);
}

Ref<Tween> LocalRotate(Handle<Transform> transform, Quaternion to, float duration) {
    return Slerp(transform, LocalRotation, to, duration);
}

// Blends on the quaternion in every mode, unlike Rotate, which writes Euler angles for the Fast
// modes.
Ref<Tween> BlendRotate(Handle<Transform> transform, Vector3 by, float duration, RotateMode mode) {
    return BlendTurn(transform, WorldRotation, by, duration, mode);
}

Ref<Tween> BlendLocalRotate(Handle<Transform> transform, Vector3 by, float duration, RotateMode mode) {
    return BlendTurn(transform, LocalRotation, by, duration, mode);
}

Ref<Tween> LookAt(Handle<Transform> transform, Vector3 point, float duration, AxisConstraint constraint, Vector3 up) {
    // Zeroes one component of the direction. With Y, a direction of (3, 5, 4) becomes (3, 0, 4),
    // so height is ignored. W matches none of the three and acts like None.
    const auto keeps = [constraint](AxisConstraint axis) { return constraint == axis ? 0.0f : 1.0f; };
    const Vector3 kept(keeps(AxisConstraint::X), keeps(AxisConstraint::Y), keeps(AxisConstraint::Z));
    return FromStart(transform, WorldRotation, duration, [=](Quaternion start, float share) {
        // Reads the position at each write, so the turn still ends facing the point when the
        // transform moves meanwhile. The point itself is fixed.
        const Quaternion facing = Quaternion::LookRotation((point - transform->Position()) * kept, up);
        return Quaternion::SlerpUnclamped(start, facing, share);
    });
}

Ref<Tween> Scale(Handle<Transform> transform, Vector3 to, float duration) {
    return Property(transform, LocalScale.Get, LocalScale.Set, to, duration);
}

Ref<Tween> BlendScale(Handle<Transform> transform, Vector3 by, float duration) {
    return Blend(transform, LocalScale, by, duration);
}

Ref<Tween> PunchPosition(Handle<Transform> transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Swing(transform, LocalPosition, PunchPath(punch, SwingCount(duration, vibrato), elasticity), duration);
}

// The offsets are degrees added to the local Euler angles.
Ref<Tween> PunchRotation(Handle<Transform> transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Swing(transform, LocalAngles, PunchPath(punch, SwingCount(duration, vibrato), elasticity), duration);
}

// The punch is added to the scale and does not multiply it: 0.2 on a scale of 1 peaks at 1.2.
Ref<Tween> PunchScale(Handle<Transform> transform, Vector3 punch, float duration, int vibrato, float elasticity) {
    return Swing(transform, LocalScale, PunchPath(punch, SwingCount(duration, vibrato), elasticity), duration);
}

// Strength is in local units here, in degrees for ShakeRotation, and is added to the scale in
// ShakeScale.
Ref<Tween> ShakePosition(Handle<Transform> transform, Vector3 strength, float duration, int vibrato, float randomness) {
    return Swing(transform, LocalPosition, ShakePath(strength, SwingCount(duration, vibrato), randomness), duration);
}

Ref<Tween> ShakeRotation(Handle<Transform> transform, Vector3 strength, float duration, int vibrato, float randomness) {
    return Swing(transform, LocalAngles, ShakePath(strength, SwingCount(duration, vibrato), randomness), duration);
}

Ref<Tween> ShakeScale(Handle<Transform> transform, Vector3 strength, float duration, int vibrato, float randomness) {
    return Swing(transform, LocalScale, ShakePath(strength, SwingCount(duration, vibrato), randomness), duration);
}

}

}

/*
 * Poses a melee weapon's object over time: out to the arc, across it, and back to rest. _moveTime
 * holds the whole state of play, and a negative value means that nothing plays. Begin fixes the
 * ends of the arc and the speed, then each Update advances the time, sets the pose with Evaluate,
 * raises the damage events that are due and calls Stop after the end.
 */
#include "battle/units/weapons/SlashAnimation.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/projectiles/MeleeProjectile.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/MeleeWeapon.h"
#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(SlashAnimation, AttackAnimation) {
    FIELD(StartAngleOffset);
    FIELD(SwingPhase);
    FIELD(HitPhase);
    FIELD(ReturnPhase);
    FIELD(Swing);
    FIELD(Hit);
    FIELD(Return);
    FIELD(HitDistance);
    FIELD(StartDamageTime);
    FIELD(StopDamageTime);
    FIELD(Distance);
    FIELD(ArcAngle);
}

void SlashAnimation::CheckContent() const {
    // The defaults of -1 are refused too; equal times are accepted.
    if (StartDamageTime < 0.0f || StopDamageTime < StartDamageTime) {
        Throw("StartDamageTime and StopDamageTime must be set, in that order, or the swing never hurts");
    }
}

void SlashAnimation::SetWeapon(Handle<game::Weapon> weapon) {
    AttackAnimation::SetWeapon(weapon);
    _meleeWeapon = Cast<MeleeWeapon>(weapon);
}

void SlashAnimation::Play() {
    // Ends a swing still under way first, so that its EndAttack comes before the new StartAttack
    // and the damage flags start cleared.
    Stop();
    if (Events) {
        Events->StartAttack();
    }
    Begin();
}

void SlashAnimation::PlayFake() {
    Destroy(std::exchange(Events, {}));
    Begin();
}

void SlashAnimation::Begin() {
    // A hero that is kept from one battle to the next enabled it before this battle existed.
    if (IsActiveAndEnabled()) {
        JoinBattle();
    }
    // Must precede Evaluate, which blends towards the _swingStart computed here from the current
    // Distance and ArcAngle.
    Validate();
    _moveTime = 0.0f;
    Evaluate(0.0f);
}

void SlashAnimation::Stop() {
    if (!IsPlaying()) {
        return;
    }
    if (Events) {
        Events->EndAttack();
    }
    _wasStartDamageInvoked = false;
    _wasStopDamageInvoked = false;
    _moveTime = -1.0f;
    _interrupted.reset();
    Evaluate(TotalTime());
}

void SlashAnimation::SetInterrupted() {
    if (IsPlaying() && _moveTime < SwingPhase + HitPhase) {
        // With a SwingPhase of 0.2 and a HitPhase of 0.3, an interruption at 0.25 jumps to 0.5,
        // where the return begins. Damage moments that the jump passes fall due at the next
        // Update.
        _moveTime = SwingPhase + HitPhase;
        _interrupted = _current;
    }
}

void SlashAnimation::Update(float) {
    if (!IsPlaying()) {
        return;
    }
    _moveTime += Time::Delta() * _speed;
    Evaluate(std::min(_moveTime, TotalTime()));
    // Comes before Stop, which clears the flags. A long step from 0.1 to 0.4 over moments at 0.2
    // and 0.3 still raises both, start first.
    RaiseDamageEvents();
    if (_moveTime > TotalTime()) {
        Stop();
    }
    if (_meleeWeapon && _meleeWeapon->Unit && _meleeWeapon->RangeCompensator()) {
        _meleeWeapon->RangeCompensator()->SetBasePoint(_meleeWeapon->Unit->Transform->Position);
    }
}

void SlashAnimation::RaiseDamageEvents() {
    const auto isDue = [this](float moment, bool& wasInvoked) {
        // The exchange stands last, so the flag is set only once the moment has come, and each
        // event is raised at most once a swing.
        return moment >= 0.0f && moment <= _moveTime && !std::exchange(wasInvoked, true);
    };
    if (isDue(StartDamageTime, _wasStartDamageInvoked) && Events) {
        Events->StartDamage();
    }
    if (isDue(StopDamageTime, _wasStopDamageInvoked) && Events) {
        Events->StopDamage();
    }
}

void SlashAnimation::Validate() {
    _swingStart = PoseOnArc(0.0f);
    _swingEnd = PoseOnArc(1.0f);
    const bool isTooLong = MaxAttackAnimationLength > 0.0f && MaxAttackAnimationLength < TotalTime();
    // Speeds a swing up to fit the limit but does not slow it down: 0.6 seconds with a limit of
    // 0.3 plays at speed 2. A limit of 0 or less means none.
    _speed = isTooLong ? TotalTime() / MaxAttackAnimationLength : 1.0f;
}

SlashAnimation::Pose SlashAnimation::PoseOnArc(float progress) const {
    // Progress 0 lies half the arc above the offset and 1 half below it: an ArcAngle of 120 with
    // no offset runs from 60 to -60 degrees.
    const Quaternion rotation = Quaternion::AroundZ(StartAngleOffset + ArcAngle * (0.5f - progress));
    return {rotation * Vector2{Distance * HitDistance.Evaluate(progress), 0.0f}, rotation};
}

void SlashAnimation::Evaluate(float time) {
    const auto between = [](const Pose& from, const Pose& to, float share) {
        return Pose{Vector2::LerpUnclamped(from.Position, to.Position, share),
                    Quaternion::SlerpUnclamped(from.Rotation, to.Rotation, share)};
    };
    const Pose rest;
    float pivotWeight = 1.0f;
    // The strict comparisons skip a phase of zero length, so neither division below is by zero;
    // the return has its own test. The pivot's weight rises to 1 in the swing, stays there during
    // the hit and falls to 0 in the return.
    if (time < SwingPhase) {
        pivotWeight = time / SwingPhase;
        _current = between(rest, _swingStart, Swing.Evaluate(pivotWeight));
    } else if (time < SwingPhase + HitPhase) {
        _current = PoseOnArc(Hit.Evaluate((time - SwingPhase) / HitPhase));
    } else {
        const float progress = ReturnPhase > 0.0f ? (time - SwingPhase - HitPhase) / ReturnPhase : 1.0f;
        pivotWeight = 1.0f - progress;
        _current = between(_interrupted.value_or(_swingEnd), rest, Return.Evaluate(progress));
    }
    _current.Position += Pivot() * Math::Clamp01(pivotWeight);
    GetTransform().SetLocalPosition(Vector3(_current.Position));
    GetTransform().SetLocalRotation(_current.Rotation);
}

Vector2 SlashAnimation::Pivot() const {
    const Handle<Transform> parent = GetTransform().Parent();
    if (!parent || !_meleeWeapon || !_meleeWeapon->Unit || !_meleeWeapon->AttackFromUnitPosition) {
        return {};
    }
    // The pose is local to the parent, so the unit's world position is converted, anew at each
    // Evaluate, as either may have moved.
    return parent->InverseTransformPoint(Vector3(_meleeWeapon->Unit->Transform->Position)).XY();
}

}

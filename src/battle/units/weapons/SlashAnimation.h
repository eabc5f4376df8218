#pragma once

#include "battle/runtime/core/BattleBehaviour.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "engine/math/Curve.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace game {

class MeleeWeapon;

/// Swings its object out to one end of an arc, across it, and back to rest. The battle steps it.
class SlashAnimation final : public AttackAnimation, public IBattleBehaviourWithUpdate {
public:
    float StartAngleOffset = 0.0f;  ///< The middle of the arc, in degrees.
    float SwingPhase = 0.0f;        ///< Seconds, as are the next two.
    float HitPhase = 0.0f;
    float ReturnPhase = 0.0f;
    Curve Swing = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Curve Hit = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Curve Return = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Curve HitDistance = Curve::Constant(0.0f, 1.0f, 1.0f);  ///< The share of Distance, along the arc.
    float StartDamageTime = -1.0f;                          ///< Seconds into the swing; negative means never.
    float StopDamageTime = -1.0f;
    float Distance = 0.0f;  ///< The weapon sets this and the next.
    float ArcAngle = 0.0f;

    float TotalTime() const { return SwingPhase + HitPhase + ReturnPhase; }
    bool IsPlaying() const { return _moveTime >= 0.0f; }

    void Play() override;

    /// Silences the view's events for good.
    void PlayFake() override;

    void Stop();
    void Update(float time) override;
    void SetWeapon(Handle<game::Weapon> weapon) override;
    void SetRange(float range) override { Distance = range; }
    void SetArcAngle(float angle) override { ArcAngle = angle; }

    /// Returns to rest from where it is.
    void SetInterrupted() override;
    void CheckContent() const;

private:
    struct Pose {
        Vector2 Position;
        Quaternion Rotation;
    };

    void WhenEnabled() override { JoinBattle(); }
    void WhenDisabled() override { LeaveBattle(); }

    void Begin();
    void Validate();
    void Evaluate(float time);
    Pose PoseOnArc(float progress) const;

    /// Where the swing is centred, in the space of this object's parent.
    Vector2 Pivot() const;
    void RaiseDamageEvents();

    Handle<MeleeWeapon> _meleeWeapon;
    float _moveTime = -1.0f;
    float _speed = 1.0f;
    Pose _swingStart;
    Pose _swingEnd;
    Pose _current;
    std::optional<Pose> _interrupted;
    bool _wasStartDamageInvoked = false;
    bool _wasStopDamageInvoked = false;
};

}

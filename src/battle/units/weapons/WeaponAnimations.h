#pragma once

#include "battle/units/weapons/IProjectileWeapon.h"
#include "battle/units/weapons/IWeaponFindTarget.h"
#include "engine/object/Event.h"

namespace game {

class AttackAnimation;
class Weapon;
class WeaponAnimationEvents;
class WeaponAttackFx;

/// Plays a weapon's attack and raises each of its moments once and in order, whether the animation's own events come
/// on time, late or never. A view without events gets all the moments at once.
class WeaponAnimations : public IProjectileWeaponAnimations {
public:
    using TargetList = std::vector<IWeaponFindTarget::Target>;

    Handle<game::Weapon> Weapon;
    Event<> StartAttackAnimationEvent;
    Event<> EndAttackAnimationEvent;
    bool IsAttacking = false;
    std::optional<TargetList> Targets;  ///< Of the latest attack; none before the first.
    int ShootIndex = 0;
    Handle<WeaponAttackFx> AttackFx;

    explicit WeaponAnimations(game::Weapon& weapon);

    /// Each of these is none when the view has none, or is gone.
    Handle<game::AttackAnimation> AttackAnimation() const;
    Handle<WeaponAnimationEvents> Events() const;
    Handle<WeaponAttackFx> AttackFxTemplate() const;
    Handle<Transform> ViewTransform() const;
    Handle<Transform> AttackPoint() const;

    virtual void Init();
    virtual void Dispose();
    virtual void StartAttack(int shootIndex, const TargetList& targets);
    virtual void InvokeStartAttackEvent();
    virtual void InvokeEndAttackEvent();
    void InterruptAttack() override;

    void SetMaxAttackAnimationLength(float seconds);
    void SetRange(float range);
    void SetArcAngle(float angle);

    /// A detached effect is moved under the parent.
    void PlayAttackFx(Handle<Transform> parent);

protected:
    void PlayAttackFxInBattle();

private:
    Handle<WeaponAnimationEvents> _subscribedEvents;
};

/// The moments of a ranged attack: its start, the launch, its end.
class RangedWeaponAnimations final : public WeaponAnimations {
public:
    Event<int, const std::optional<TargetList>&> DoAttackEvent;  ///< With the shoot index.

    using WeaponAnimations::WeaponAnimations;

    void Init() override;
    void StartAttack(int shootIndex, const TargetList& targets) override;
    void InvokeEndAttackEvent() override;

private:
    void TryInvokeDoAttackEvent();
    void FinishAttack();

    bool _doAttackWasInvoked = false;
};

/// The moments of a swing: its start, the opening and the closing of its damage window, its end.
class MeleeWeaponAnimations final : public WeaponAnimations {
public:
    Event<int, const IWeaponFindTarget::Target&> StartDamageEvent;  ///< With the shoot index.
    Event<> StopDamageEvent;

    using WeaponAnimations::WeaponAnimations;

    void Init() override;
    void StartAttack(int shootIndex, const TargetList& targets) override;
    void InvokeEndAttackEvent() override;

private:
    void TryInvokeStartDamageEvent();
    void TryInvokeStopDamageEvent();
    void FinishAttack();

    bool _startDamageWasInvoked = false;
    bool _stopDamageWasInvoked = false;
};

}

/*
 * Turns one attack into an ordered series of events, driven by the view's animation when it
 * reports its moments. Init subscribes to those reports, and StartAttack stores the targets and
 * shoot index before it plays the animation. The reports then come back to the Invoke and
 * TryInvoke methods, which keep IsAttacking up to date and raise the events for the listeners. The
 * ranged and melee classes flag what the current attack has already raised, and their FinishAttack
 * raises what is still due before an attack ends or is replaced.
 */
#include "battle/units/weapons/WeaponAnimations.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/weapons/AttackAnimation.h"
#include "battle/units/weapons/Weapon.h"
#include "battle/units/weapons/WeaponAnimationEvents.h"
#include "battle/units/weapons/WeaponAttackFx.h"
#include "battle/units/weapons/WeaponView.h"
#include "engine/object/Log.h"

namespace game {

WeaponAnimations::WeaponAnimations(game::Weapon& weapon) : Weapon(weapon) {}

Handle<AttackAnimation> WeaponAnimations::AttackAnimation() const {
    return Weapon && Weapon->View ? Weapon->View->AttackAnimation : nullptr;
}

Handle<WeaponAnimationEvents> WeaponAnimations::Events() const {
    const auto animation = AttackAnimation();
    return animation ? animation->Events : nullptr;
}

Handle<WeaponAttackFx> WeaponAnimations::AttackFxTemplate() const {
    return Weapon && Weapon->View ? Weapon->View->AttackFxTemplate : nullptr;
}

Handle<Transform> WeaponAnimations::ViewTransform() const {
    return Weapon ? Weapon->ViewTransform() : nullptr;
}

Handle<Transform> WeaponAnimations::AttackPoint() const {
    return Weapon && Weapon->View ? Weapon->View->AttackPoint : nullptr;
}

void WeaponAnimations::Init() {
    // Kept so that Dispose unsubscribes from this same object, even if the view holds another by
    // then or is gone.
    _subscribedEvents = Events();
    if (_subscribedEvents) {
        _subscribedEvents->OnStartAttackEvent.Add(this, &WeaponAnimations::InvokeStartAttackEvent);
        // The method is virtual, so the report of an end reaches the ranged or melee override
        // first.
        _subscribedEvents->OnEndAttackEvent.Add(this, &WeaponAnimations::InvokeEndAttackEvent);
    }
}

void WeaponAnimations::Dispose() {
    // The handle is emptied first, so a second Dispose does nothing. All five events are cleared
    // here, including those that the derived classes subscribe to in their own Init.
    if (const auto events = std::exchange(_subscribedEvents, {})) {
        events->OnStartAttackEvent.RemoveAll(this);
        events->OnEndAttackEvent.RemoveAll(this);
        events->OnDoAttackEvent.RemoveAll(this);
        events->OnStartDamageEvent.RemoveAll(this);
        events->OnStopDamageEvent.RemoveAll(this);
    }
}

void WeaponAnimations::StartAttack(int shootIndex, const TargetList& targets) {
    Targets = targets;
    ShootIndex = shootIndex;
    const bool hasEvents = static_cast<bool>(Events());
    if (const auto animation = AttackAnimation()) {
        animation->Play();
    }
    // Nobody will report the moments, so they are raised within this call. For a ranged weapon the
    // order is start, launch, end, because its end override calls FinishAttack first.
    if (!hasEvents) {
        InvokeStartAttackEvent();
        InvokeEndAttackEvent();
    }
}

void WeaponAnimations::InvokeStartAttackEvent() {
    IsAttacking = true;
    StartAttackAnimationEvent();
}

void WeaponAnimations::InvokeEndAttackEvent() {
    IsAttacking = false;
    EndAttackAnimationEvent();
}

void WeaponAnimations::InterruptAttack() {
    if (const auto animation = AttackAnimation()) {
        animation->SetInterrupted();
    }
}

void WeaponAnimations::SetMaxAttackAnimationLength(float seconds) {
    if (const auto animation = AttackAnimation()) {
        animation->SetMaxAttackAnimationLength(seconds);
    }
}

void WeaponAnimations::SetRange(float range) {
    if (const auto animation = AttackAnimation()) {
        animation->SetRange(range);
    }
}

void WeaponAnimations::SetArcAngle(float angle) {
    if (const auto animation = AttackAnimation()) {
        animation->SetArcAngle(angle);
    }
}

void WeaponAnimations::PlayAttackFx(Handle<Transform> parent) {
    // The effect is made on first use and kept for later attacks. Without an attack point it hangs
    // on the view's transform.
    if (!AttackFx && AttackFxTemplate()) {
        AttackFx = Instantiate(AttackFxTemplate(), AttackPoint() ? AttackPoint() : ViewTransform());
    }
    if (!AttackFx) {
        return;
    }
    // A kept effect may still be running from the previous attack, so it is stopped before it is
    // launched again.
    AttackFx->Stop();
    AttackFx->Launch();
    if (AttackFx->Detached) {
        AttackFx->GetTransform().SetParent(parent);
        // Letting go of the detached copy makes the next attack instantiate a new one.
        AttackFx = {};
    }
}

void WeaponAnimations::PlayAttackFxInBattle() {
    PlayAttackFx(Battle::Active ? Battle::Active->BattleSpawnedRoot : nullptr);
}

void RangedWeaponAnimations::Init() {
    WeaponAnimations::Init();
    if (const auto events = Events()) {
        events->OnDoAttackEvent.Add(this, &RangedWeaponAnimations::TryInvokeDoAttackEvent);
    }
}

void RangedWeaponAnimations::StartAttack(int shootIndex, const TargetList& targets) {
    // Must run before the base stores the new targets and index, so that a launch still owed by
    // the previous attack uses its own.
    FinishAttack();
    WeaponAnimations::StartAttack(shootIndex, targets);
}

void RangedWeaponAnimations::InvokeEndAttackEvent() {
    FinishAttack();
    WeaponAnimations::InvokeEndAttackEvent();
}

void RangedWeaponAnimations::TryInvokeDoAttackEvent() {
    // IsAttacking is tested first, so a report outside an attack does not set the flag and use up
    // the next launch.
    if (!IsAttacking || std::exchange(_doAttackWasInvoked, true)) {
        return;
    }
    PlayAttackFxInBattle();
    DoAttackEvent(ShootIndex, Targets);
}

void RangedWeaponAnimations::FinishAttack() {
    TryInvokeDoAttackEvent();
    _doAttackWasInvoked = false;
    // The end of a replaced animation is still to be reported, and must not launch the next attack early.
    IsAttacking = false;
}

void MeleeWeaponAnimations::Init() {
    WeaponAnimations::Init();
    if (const auto events = Events()) {
        events->OnStartDamageEvent.Add(this, &MeleeWeaponAnimations::TryInvokeStartDamageEvent);
        events->OnStopDamageEvent.Add(this, &MeleeWeaponAnimations::TryInvokeStopDamageEvent);
    } else if (AttackAnimation()) {
        Log::Error("Weapon have Animation but have not Weapon Events");
    }
}

void MeleeWeaponAnimations::StartAttack(int shootIndex, const TargetList& targets) {
    FinishAttack();
    WeaponAnimations::StartAttack(shootIndex, targets);
}

void MeleeWeaponAnimations::InvokeEndAttackEvent() {
    FinishAttack();
    WeaponAnimations::InvokeEndAttackEvent();
}

void MeleeWeaponAnimations::TryInvokeStartDamageEvent() {
    if (!IsAttacking || std::exchange(_startDamageWasInvoked, true)) {
        return;
    }
    PlayAttackFxInBattle();
    // Listeners get a target even when none was found: one whose point is the right direction.
    const bool hasTarget = Targets && !Targets->empty();
    const IWeaponFindTarget::Target target =
        hasTarget ? Targets->front() : IWeaponFindTarget::Target{.Point = Vector2::Right};
    StartDamageEvent(ShootIndex, target);
}

void MeleeWeaponAnimations::TryInvokeStopDamageEvent() {
    // The window cannot close before it has opened, so a missing opening is raised first. If it
    // was already raised, this call does nothing.
    TryInvokeStartDamageEvent();
    if (IsAttacking && !std::exchange(_stopDamageWasInvoked, true)) {
        StopDamageEvent();
    }
}

// Closes the swing from whatever stage it reached. If only the opening was reported, just
// StopDamageEvent is raised; if neither was, both are, in order. With no attack running it only
// clears the flags.
void MeleeWeaponAnimations::FinishAttack() {
    TryInvokeStopDamageEvent();
    _startDamageWasInvoked = false;
    _stopDamageWasInvoked = false;
    IsAttacking = false;
}

}

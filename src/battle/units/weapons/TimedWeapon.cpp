/*
 * Runs the fire timer that decides when a weapon attacks, and applies the hero's stats to its
 * numbers. Each Update refreshes the aim, fills the timer, plays the wind-up shortly before it is
 * full and then calls TryAttack. A derived class picks the targets there and passes them to
 * Attack, which resets the timer and starts the animation. Init must run first, since it sets the
 * finder and the range used later.
 */
#include "battle/units/weapons/TimedWeapon.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/ProfCountersBattle.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/units/unit/Unit.h"
#include "battle/units/weapons/WeaponAim.h"
#include "battle/units/weapons/WeaponAnimations.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "core/random/IRandom.h"
#include "core/values/FloatValue.h"
#include "presentation/animation/AnimationPlayer.h"

namespace game {

namespace {

/// Seconds before an attack at which the view's "Attack" sequence begins.
constexpr float WindUpTime = 0.15f;

}

TimedWeapon::TimedWeapon(WeaponView& view, WeaponConfig& config, Handle<game::Unit> unit, bool handsWeapon)
    : Weapon(view, config, unit, handsWeapon), FireTime(config.GetFirerate()), ElapsedFireTime(config.FireFirstTime) {}

void TimedWeapon::Init(Ref<IWeaponFindTarget> finder, FloatValue& range) {
    Weapon::Init();
    FindTarget = std::move(finder);
    Range = range;
    RangeBase = range.Value();
    // Animations is virtual and belongs to the derived class, so this cannot be done in the
    // constructor.
    Animations().SetMaxAttackAnimationLength(FireTime);
    Animations().EndAttackAnimationEvent.Add(this, &TimedWeapon::OnEndAttackAnimation);
}

void TimedWeapon::Update(float time) {
    if (IsRemoved()) {
        return;
    }
    const auto scope = Prof::Start(ProfMarkersWeapon::WeaponUpdate);
    Weapon::Update(time);
    UpdateAim();
    // A full timer stops counting and stays full until an attack resets it, so a weapon that
    // waited without a target can attack as soon as one appears.
    if (FireTime > ElapsedFireTime) {
        ElapsedFireTime += time;
    }
    // With a FireTime of 1 this is tried from 0.85 on, at each update, as a target may turn up
    // late.
    if (ElapsedFireTime >= FireTime - WindUpTime) {
        TryPlayWindUp();
    }
    if (ElapsedFireTime >= FireTime) {
        TryAttack();
    }
}

float TimedWeapon::GetRange() const {
    return Range->Value();
}

float TimedWeapon::GetKnockback() const {
    return Config->Knockback * KnockbackMultiplier;
}

void TimedWeapon::AimAt(const IWeaponFindTarget::Target& target) {
    LastTargetPosition = target.Point;
    Aim->SetTargetPoint(target.Point);
}

void TimedWeapon::TryPlayWindUp() {
    if (!_animationPlayer || !_attackAnimationSequence || _animationPlayer->IsPlaying()) {
        return;
    }
    if (Aim->HasTarget() && !IsAttackLocked()) {
        _animationPlayer->PlayAnimation(_attackAnimationSequence);
    }
}

bool TimedWeapon::IsAttackLocked() const {
    return Unit && Unit->AttackLocker.IsLocked();
}

bool TimedWeapon::CanAttack() const {
    return !IsAttackLocked() && IsGroupShotIntervalPassed(FireTime);
}

void TimedWeapon::Attack(int shootIndex, const TargetList& targets) {
    PROFILED(ProfCountersBattle::CountAttack());
    // Reset before the animation starts: an animation can end within StartAttack, and an instant
    // reload from OnEndAttackAnimation would otherwise be overwritten.
    ElapsedFireTime = 0.0f;
    RegisterGroupShot();
    // The list may be the finder's own, which it empties when an attack starts. The copy takes the room that the last
    // attack left; an attack started from inside this one makes its own.
    TargetList chosen = std::exchange(_attackTargets, {});
    chosen.assign(targets.begin(), targets.end());
    FindTarget->StartAttack();
    Animations().StartAttack(shootIndex, chosen);
    chosen.clear();
    _attackTargets = std::move(chosen);
}

void TimedWeapon::RaiseLaunchAction() {
    if (Unit) {
        OnLaunchProjectileAction(*Unit, {Unit});
    }
}

void TimedWeapon::OnEndAttackAnimation() {
    if (Battle::Active && Battle::Active->Random->NextPercent() < InstantReloadChance) {
        ElapsedFireTime = FireTime;
    }
}

void TimedWeapon::DoUpdateHeroStat(HeroStatType type, float value) {
    // The stat is a percentage on top of the base: 25 gives 1.25 and -50 gives 0.5. The crit case
    // takes the value as it is.
    const float multiplier = value / 100.0f + 1.0f;
    switch (type) {
    case HeroStatType::Firerate:
        if (IsHandsWeapon) {
            SetFirerateMultiplier(multiplier);
        }
        break;
    case HeroStatType::AttackRange:
        SetRangeMultiplier(multiplier);
        break;
    case HeroStatType::CritMultiplayer:
        CritMultiplier = value;
        break;
    case HeroStatType::Knockback:
        KnockbackMultiplier = multiplier;
        break;
    default:
        break;
    }
}

void TimedWeapon::SetFirerateMultiplier(float multiplier) {
    // Starts from the configured fire rate, so changes don't compound: 1 second at a multiplier of
    // 2 gives 0.5. The animation limit has to follow, or a swing could outlast the shorter
    // interval.
    FireTime = Config->GetFirerate() / multiplier;
    Animations().SetMaxAttackAnimationLength(FireTime);
}

void TimedWeapon::SetRangeMultiplier(float multiplier) {
    // Multiplies RangeBase, not the current value, for the same reason: a base of 4 at 1.5 gives 6
    // however often it is set.
    Range->SetValue(multiplier * RangeBase);
}

}

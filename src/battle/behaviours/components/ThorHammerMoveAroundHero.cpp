/*
 * Steers hammers that either circle the hero or fly at enemies near him. Each Update measures the
 * way to the hero, settles the target, joins or leaves the circle accordingly, and then works out
 * Velocity and applies it to the unit. The hammers of a battle share one ThorHammerSync, which
 * spaces those in orbit and records who flies at whom. Init must come before Update, as it fetches
 * that shared object, and Dispose removes the hammer from it.
 */
#include "battle/behaviours/components/ThorHammerMoveAroundHero.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/math/MathUtils.h"
#include "core/values/IValue.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

namespace {

using Hammer = ThorHammerMoveAroundHero;

}

DESCRIBE(ThorHammerMoveAroundHero::ThorHammerSync) {}

DESCRIBE(ThorHammerMoveAroundHero::Creator, IUnitComponentCreator) {
    FIELD(DistanceFromHero);
    FIELD(SearchDistanceFromHero);
    FIELD(Speed);
    FIELD(Acceleration);
    FIELD(Deacceleration);
    FIELD(RotationSpeed);
    FIELD(ReachTargetDistance);
}

Ref<IUpdatable> Hammer::Creator::Create(game::Unit& unit) {
    const auto hammer = New<Hammer>();
    hammer->Unit = unit;
    hammer->Config = this;
    hammer->DistanceFromHero = DistanceFromHero;
    hammer->Speed = Evaluate(Speed);
    // Kept squared so that IsTargetReached needs no square root: a distance of 0.5 is stored as
    // 0.25.
    hammer->SqrReachDistance = ReachTargetDistance * ReachTargetDistance;
    return hammer;
}

const TypeInfo* Hammer::Creator::GetComponentType() const {
    return &TypeOf<Hammer>();
}

void Hammer::Creator::CheckContent() const {
    // With no Acceleration, MoveTowards in ApplyDesiredVelocity would take steps of zero and the
    // hammer could not gain speed. A hammer without a search distance may do without, as it starts
    // out held in its orbit.
    if (SearchDistanceFromHero > 0.0f && Acceleration <= 0.0f) {
        Throw("Without an Acceleration the hammer cannot steer to an enemy");
    }
}

void Hammer::ThorHammerSync::SetTarget(Hammer& hammer, Handle<game::Unit> target) {
    if (target) {
        HammerTargets[hammer] = target;
    } else {
        // The entry is removed, not left empty, so the map lists just the hammers that have a
        // target.
        HammerTargets.Remove(Handle(hammer));
    }
}

bool Hammer::ThorHammerSync::CanSetTarget(const Hammer& hammer, const game::Unit& target) const {
    for (const auto& [other, otherTarget] : HammerTargets) {
        // Refuses the target if another hammer flying at it is at most 1 away and their headings
        // differ by no more than 90 degrees. Hammers coming from opposite sides may share an
        // enemy. Entries whose hammer no longer exists are passed over.
        if (other && otherTarget == &target &&
            (other->Position() - hammer.Position()).SqrMagnitude() <= SqrCloseDistance &&
            Vector2::Dot(other->Velocity.Normalized(), hammer.Velocity.Normalized()) >= CloseDirection) {
            return false;
        }
    }
    return true;
}

Vector2 Hammer::ThorHammerSync::GetDesiredLocalPosition(const Orbiter& member, float orbitalSpeed, float time) const {
    const auto& hammer = static_cast<const Hammer&>(member);
    const float height = Math::MoveTowards(hammer.CurrentHeight, hammer.DesiredHeight(), hammer.VerticalSpeed() * time);
    const float arc = orbitalSpeed * time;
    // The same arc spans a smaller angle the farther out it lies. As the height changes during the
    // step, the turn is the mean of the angles at the old and the new height.
    return Bearing(hammer, height).Rotated(0.5f * (ArcAngle(arc, hammer.CurrentHeight) + ArcAngle(arc, height)));
}

// Drifts towards the slot by changing speed, within 0.75 to 1.25 times the normal one, instead of
// jumping there. If full speed gains 10 degrees on the normal step and the gap is 6, the share is
// 0.6 and the speed 1.15 times normal. If the gap were 12, the hammer would move at the limit and
// close the rest in later steps.
Vector2 Hammer::ThorHammerSync::ApproachSlot(const Orbiter& member, Vector2 slot, float time) const {
    const auto& hammer = static_cast<const Hammer&>(member);
    const Vector2 own = GetDesiredLocalPosition(hammer, hammer.OrbitalSpeed(), time);
    const float gap = Vector2::SignedAngle(own, slot);
    if (MathUtils::IsZero(gap)) {
        return own;
    }
    const float limitSpeed = gap > 0.0f ? hammer.MaxOrbitalSpeed() : hammer.MinOrbitalSpeed();
    const Vector2 atLimit = GetDesiredLocalPosition(hammer, limitSpeed, time);
    const float gain = Vector2::SignedAngle(own, atLimit);
    if (gap > 0.0f ? gap >= gain : gap <= gain) {
        return atLimit;
    }
    // The gap is not zero here and lies short of the gain, so the gain is not zero either and the
    // share stays between 0 and 1.
    const float share = Math::InverseLerp(0.0f, gain, gap);
    return GetDesiredLocalPosition(hammer, Math::Lerp(hammer.OrbitalSpeed(), limitSpeed, share), time);
}

void Hammer::Init() {
    _battle = Battle::Active;
    _battle->OnUnitDestroy.Add(this, &Hammer::OnUnitDestroy);
    Sync = _battle->GetOrAdd<ThorHammerSync>();
    Join(*Sync);
    // Starts as already elapsed, so a new hammer follows the orbit directly. Update sets it to
    // zero during a flight, and only then is the return smoothed.
    AccelerationCompensationTime = MaxAccelerationCompensationTime;
}

void Hammer::Update(float time) {
    TakeInitialPosition(*Sync);
    UpdateDirectionAndDistanceToHero();
    UpdateTarget();
    if (HasTarget()) {
        AccelerationCompensationTime = 0.0f;
        Sync->RemoveMovingAround(*this);
        MoveToTarget();
    } else {
        Sync->AddMovingAround(*this);
        MoveAroundPlayer(time);
    }
    ApplyVelocityToUnit(true);
}

void Hammer::Dispose() {
    // Empty if Init has not run or the battle is gone, and then there is nothing to undo.
    if (_battle) {
        _battle->OnUnitDestroy.Remove(this, &Hammer::OnUnitDestroy);
        Sync->RemoveMovingAround(*this);
        Sync->SetTarget(*this, {});
    }
}

bool Hammer::HasTarget() const {
    return Target && !Target->Health->IsDead;
}

bool Hammer::IsTargetReached() const {
    return (Target->Transform->Position - Position()).SqrMagnitude() < SqrReachDistance;
}

void Hammer::UpdateTarget() {
    // A living target is kept until it is reached. One that died on the way is not noted as hit,
    // and the search starts straight away.
    if (HasTarget()) {
        if (!IsTargetReached()) {
            return;
        }
        HittedUnits.push_back(Target);
    }
    FindNewTarget();
    // When nobody is left to hit, a new round begins. With a single enemy, the first search finds
    // none because it was just hit; the list is cleared and the second search picks it again.
    if (!HasTarget() && !HittedUnits.empty()) {
        HittedUnits.clear();
        FindNewTarget();
    }
}

bool Hammer::IsCandidate(const game::Unit& enemy) const {
    const float range = Config->SearchDistanceFromHero;
    // The range is measured from the hero, not from the hammer, which keeps the hunt around him.
    return (enemy.Transform->Position - HeroPosition()).SqrMagnitude() <= range * range && !enemy.Health->IsDead &&
           Target != &enemy && !CollectionExtensions::Contains(HittedUnits, &enemy);
}

void Hammer::FindNewTarget() {
    const Vector2 heading = Velocity.Normalized();
    Handle<game::Unit> best;
    float bestAlignment = -Math::Infinity;
    float bestSqrDistance = Math::Infinity;
    for (const Ref<game::Unit>& enemy : _battle->Enemies) {
        if (!IsCandidate(*enemy)) {
            continue;
        }
        const Vector2 way = enemy->Transform->Position - Position();
        const float alignment = Vector2::Dot(heading, way.Normalized());
        // An enemy replaces the best so far only if it is both better aligned with the flight and
        // nearer. After one with alignment 0.5 at distance 3, one with 0.9 at distance 5 is passed
        // over.
        if (alignment > bestAlignment && way.SqrMagnitude() < bestSqrDistance && Sync->CanSetTarget(*this, *enemy)) {
            best = enemy;
            bestAlignment = alignment;
            bestSqrDistance = way.SqrMagnitude();
        }
    }
    Target = best;
    // Also done when nothing was found, which clears the hammer's old entry.
    Sync->SetTarget(*this, Target);
}

void Hammer::MoveToTarget() {
    ApplyDesiredVelocity((Target->Transform->Position - Position()).Normalized() * Speed);
}

void Hammer::MoveAroundPlayer(float time) {
    const Vector2 desired = Sync->GetDesiredVelocity(*this, time);
    // For a while after a flight the hammer accelerates and turns towards the orbit's velocity;
    // taking that velocity over at once would make it jerk.
    if (AccelerationCompensationTime < MaxAccelerationCompensationTime) {
        AccelerationCompensationTime += Time::Delta();
        ApplyDesiredVelocity(desired);
    } else {
        Velocity = desired;
    }
}

void Hammer::ApplyDesiredVelocity(Vector2 velocity) {
    const float time = Time::Delta();
    // Must be taken before Velocity changes. At speed 10, a Deacceleration of 20 and a step of 0.1
    // seconds, the speed may not fall below 8, even when MoveTowards cuts through slower
    // velocities on a reversal.
    const float lowestSpeed = Velocity.Magnitude() - Config->Deacceleration * time;
    Velocity = Vector2::MoveTowards(Velocity, velocity, Config->Acceleration * time);
    if (Velocity.Magnitude() < lowestSpeed) {
        Velocity = Velocity.Normalized() * lowestSpeed;
    }

    const float gap = Vector2::SignedAngle(Velocity, velocity);
    const float turn = Config->RotationSpeed * time;
    // At 90 degrees a second, a step of 0.1 seconds allows 9 degrees: a gap of 5 is closed
    // exactly, and a gap of -40 turns by -9.
    Velocity = Velocity.Rotated(std::abs(gap) <= std::abs(turn) ? gap : turn * Math::Sign(gap));
}

void Hammer::UpdateDirectionAndDistanceToHero() {
    // Named with its class on purpose: the override of UpdateDirectionToHero calls this method, so
    // a virtual call would recurse without end.
    Orbiter::UpdateDirectionToHero();
    CurrentHeight = Vector2::Distance(HeroPosition(), Position());
}

void Hammer::OnUnitDestroy(game::Unit& unit) {
    if (Target == &unit) {
        Target = {};
        Sync->SetTarget(*this, {});
    }
    // A destroyed unit is also forgotten as hit, so the list does not gather dead handles.
    std::erase(HittedUnits, Handle(unit));
}

}

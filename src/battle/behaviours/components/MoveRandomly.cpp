/*
 * Offers two ways to keep a unit moving at random. The first lets an optional condition replace
 * it, otherwise checks the distance to the target and wanders, bouncing on collisions. The second
 * keeps a fading sum of speeds and picks a new direction once that sum has stayed low for longer
 * than the interval.
 */
#include "battle/behaviours/components/MoveRandomly.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/math/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float StandingDistance = 0.1f;

}

DESCRIBE(MoveRandomly::Creator, IUnitComponentCreator, WanderSettings) {
    FIELD(ChangeDirectionIfCloseToHero);
    FIELD(LockAttackWhileCloseToHero);
    FIELD(ChangeBehaviour).Optional();
}

Ref<IUpdatable> MoveRandomly::Creator::Create(game::Unit& unit) {
    const auto move = New<MoveRandomly>();
    move->Unit = unit;
    move->Settings = *this;
    move->ChangeDirectionIfCloseToHero = ChangeDirectionIfCloseToHero;
    move->LockAttackWhileCloseToHero = LockAttackWhileCloseToHero;
    move->ChangeBehaviour = ChangeBehaviour ? ChangeBehaviour->Create() : nullptr;
    return move;
}

const TypeInfo* MoveRandomly::Creator::GetComponentType() const {
    return &TypeOf<MoveRandomly>();
}

void MoveRandomly::Init() {
    Unit->Transform->OnCollisionStay().Add(this, &MoveRandomly::Bounce);
}

void MoveRandomly::Update(float time) {
    if (ChangeBehaviour && ChangeBehaviour->Replace(*Unit, *this)) {
        // This component does no more in this update, so a lock that it may still hold is released
        // before leaving.
        Unit->AttackLocker.Unlock(this);
        return;
    }
    CheckCloseToTarget();
    Wander(*Unit, time);
}

void MoveRandomly::CheckCloseToTarget() {
    const bool isClose = Unit->DistanceToTarget <= Settings.DistanceToHero;
    if (ChangeDirectionIfCloseToHero && isClose) {
        MarkAsNeedChangeRandomDirection();
    }
    if (!LockAttackWhileCloseToHero) {
        return;
    }
    // A unit with a multiplier of 0 or less, such as one paused with MovePauseMultiplier, is not
    // running away, so it may attack even when close.
    if (isClose && Unit->Move->SpeedMultiplayer() > 0.0f) {
        Unit->AttackLocker.Lock(this);
    } else {
        Unit->AttackLocker.Unlock(this);
    }
}

DESCRIBE(UnitSetRandomMoveDirectionIfNoMove, IUnitComponentCreator) {
    FIELD(Time);
}

Ref<IUpdatable> UnitSetRandomMoveDirectionIfNoMove::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->Interval = Time;
    return instance;
}

const TypeInfo* UnitSetRandomMoveDirectionIfNoMove::GetComponentType() const {
    return &TypeOf<Instance>();
}

void UnitSetRandomMoveDirectionIfNoMove::CheckContent() const {
    if (Time <= 0.0f) {
        Throw("Without a Time the unit is never found standing");
    }
}

void UnitSetRandomMoveDirectionIfNoMove::Instance::Update(float time) {
    // The speed below is a distance divided by time, so a step of 0 must not get there.
    if (time <= 0.0f) {
        return;
    }
    const Vector2 position = Unit->Transform->Position;
    // Old motion fades by (Interval - time) / Interval. With an Interval of 2 and steps of 0.5, a
    // sum of 4 becomes 3, then 2.25 once the unit stands. ElapsedTime grows only when the sum is
    // below StandingDistance, so the new direction comes later than one Interval after the halt.
    Distance = Vector2::Distance(position, PreviousPosition) / time + Distance * (Interval - time) / Interval;
    PreviousPosition = position;

    ElapsedTime = Distance < StandingDistance ? ElapsedTime + time : 0.0f;
    if (ElapsedTime > Interval) {
        Unit->Move->SetDirection(Random::OnUnitCircle());
        ElapsedTime = 0.0f;
    }
}

}

#include "battle/behaviours/components/Pursuit.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "core/values/IValue.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"

namespace game {

DESCRIBE(MoveToHero::Creator, IUnitComponentCreator) {
    FIELD(Distance);
}

Ref<IUpdatable> MoveToHero::Creator::Create(game::Unit& unit) {
    const auto move = New<MoveToHero>();
    move->Unit = unit;
    move->Distance = std::max(Distance, Battle::Config->Hero()->AdditionalDistanceForMoveToHero);
    return move;
}

const TypeInfo* MoveToHero::Creator::GetComponentType() const {
    return &TypeOf<MoveToHero>();
}

void MoveToHero::Update(float time) {
    const game::Unit& unit = *Unit;
    IsReachTarget = unit.DistanceToTarget <= Distance;
    unit.Move->SetDirection(IsReachTarget ? Vector2::Zero : unit.DirectionToTarget);
}

DESCRIBE(MoveToHeroWithAcceleration::Creator, IUnitComponentCreator) {
    FIELD(Distance);
    FIELD(ReachedDistance);
    FIELD(MaxSpeed);
    FIELD(Acceleration);
}

Ref<IUpdatable> MoveToHeroWithAcceleration::Creator::Create(game::Unit& unit) {
    const auto move = New<MoveToHeroWithAcceleration>();
    move->Unit = unit;
    move->Config = this;
    move->BaseSpeed = unit.Move->Speed();
    return move;
}

const TypeInfo* MoveToHeroWithAcceleration::Creator::GetComponentType() const {
    return &TypeOf<MoveToHeroWithAcceleration>();
}

void MoveToHeroWithAcceleration::Update(float time) {
    IUnitMove& move = *Unit->Move;
    const float distance = Unit->DistanceToTarget;
    if (distance <= Config->ReachedDistance) {
        move.SetDirection(Vector2::Zero);
        return;
    }
    if (distance > Config->Distance.Min && distance < Config->Distance.Max) {
        const float maxSpeed = Config->MaxSpeed->Get();
        const float gain = move.Speed() < maxSpeed ? Config->Acceleration * time : 0.0f;
        move.SetSpeed(std::min(move.Speed() + gain, maxSpeed));
    } else {
        move.SetSpeed(BaseSpeed);
    }
    move.SetDirection(Unit->DirectionToTarget);
}

DESCRIBE(StayAtDistanceFromHero::Creator, IUnitComponentCreator) {
    FIELD(MinDistance);
    FIELD(MaxDistance);
}

Ref<IUpdatable> StayAtDistanceFromHero::Creator::Create(game::Unit& unit) {
    const auto move = New<StayAtDistanceFromHero>();
    move->Unit = unit;
    move->MinDistance = MinDistance;
    move->MaxDistance = MaxDistance;
    return move;
}

const TypeInfo* StayAtDistanceFromHero::Creator::GetComponentType() const {
    return &TypeOf<StayAtDistanceFromHero>();
}

void StayAtDistanceFromHero::Update(float time) {
    const game::Unit& unit = *Unit;
    if (unit.DistanceToTarget > MaxDistance) {
        unit.Move->SetDirection(unit.DirectionToTarget);
    } else if (unit.DistanceToTarget < MinDistance) {
        unit.Move->SetDirection(-unit.DirectionToTarget);
    } else {
        unit.Move->SetFacingDirection(unit.DirectionToTarget);
        unit.Move->SetDirection(Vector2::Zero);
    }
}

DESCRIBE(FearRunFromHero, IUnitComponentCreator) {}

Ref<IUpdatable> FearRunFromHero::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    return instance;
}

const TypeInfo* FearRunFromHero::GetComponentType() const {
    return &TypeOf<Instance>();
}

void FearRunFromHero::Instance::Update(float time) {
    Unit->Move->SetDirection(-Unit->DirectionToHero);
}

DESCRIBE(ChaseNearestEnemy::Creator, IUnitComponentCreator) {
    FIELD(SearchRange).Optional();
    FIELD(ReachDistance).Optional();
    FIELD(LifeTime).Optional();
    FIELD(FinishAction).Optional();
}

Ref<IUpdatable> ChaseNearestEnemy::Creator::Create(game::Unit& unit) {
    const auto chase = New<ChaseNearestEnemy>();
    chase->Unit = unit;
    chase->SearchRange = SearchRange ? SearchRange->Get() : chase->SearchRange;
    chase->ReachDistance = ReachDistance ? ReachDistance->Get() : chase->ReachDistance;
    chase->TimeLeft = LifeTime ? LifeTime->Get() : chase->TimeLeft;
    chase->FinishAction = FinishAction;
    return chase;
}

const TypeInfo* ChaseNearestEnemy::Creator::GetComponentType() const {
    return &TypeOf<ChaseNearestEnemy>();
}

void ChaseNearestEnemy::Update(float time) {
    if (IsFinished || Unit->Health->IsDead) {
        return;
    }
    TimeLeft -= time;
    if (TimeLeft <= 0.0f) {
        Finish();
        return;
    }
    const game::Unit* target = UpdateTarget();
    if (!target) {
        return;
    }
    const Vector2 way = target->Transform->Position - Unit->Transform->Position;
    if (way.Magnitude() <= ReachDistance) {
        Finish();
    } else {
        Unit->Move->SetDirection(way.Normalized());
    }
}

Unit* ChaseNearestEnemy::UpdateTarget() {
    game::Unit* target = Target.Get();
    if (!target || target->Health->IsDead) {
        const auto isDead = [](game::Unit& enemy) { return enemy.Health->IsDead; };
        target =
            BattleExtensions::GetNearestEnemyInRange(*Battle::Active, Unit->Transform->Position, SearchRange, isDead);
        Target = target ? UnitUse(*target) : UnitUse();
    }
    return target;
}

void ChaseNearestEnemy::Finish() {
    IsFinished = true;
    Unit->Move->SetDirection(Vector2::Zero);
    if (FinishAction) {
        FinishAction->Apply(*Unit, {Unit});
    }
}

DESCRIBE(DecelerationSpeed, IUnitComponentCreator) {
    FIELD(Deceleration);
}

Ref<IUpdatable> DecelerationSpeed::Create(Unit& unit) {
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->Deceleration = Evaluate(Deceleration);
    return instance;
}

const TypeInfo* DecelerationSpeed::GetComponentType() const {
    return &TypeOf<Instance>();
}

void DecelerationSpeed::Instance::Update(float time) {
    IUnitMove& move = *Unit->Move;
    move.SetSpeed(Math::MoveTowards(move.Speed(), 0.0f, Deceleration * Time::Delta()));
}

}

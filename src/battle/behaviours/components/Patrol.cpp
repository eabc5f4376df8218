#include "battle/behaviours/components/Patrol.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/spawning/CirclePointArea.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float ArrivalDistance = 0.5f;
constexpr int TargetTries = 50;

}

DESCRIBE(Patrol::Creator, IUnitComponentCreator) {
    FIELD(PatrolRadius);
    FIELD(MaxFollowRadius);
    FIELD(StartFollowDistance);
    FIELD(StopFollowDistance);
    FIELD(WaitTime);
    FIELD(FollowComponent);
}

Ref<IUpdatable> Patrol::Creator::Create(game::Unit& unit) {
    const auto patrol = New<Patrol>();
    patrol->Unit = unit;
    patrol->Config = this;
    patrol->Origin = unit.Transform->Position;
    patrol->FollowComponent = FollowComponent->Create(unit);
    patrol->Random = New<SystemRandom>();
    return patrol;
}

const TypeInfo* Patrol::Creator::GetComponentType() const {
    return &TypeOf<Patrol>();
}

void Patrol::Update(float time) {
    if (Unit->DistanceToTarget <= Config->StartFollowDistance) {
        SetState(State::Follow);
    }
    switch (CurrentState) {
    case State::Wait:
        return UpdateWait(time);
    case State::Patrol:
        return UpdatePatrol(time);
    case State::Follow:
        return UpdateFollow(time);
    }
    Throw("A patrol's state is out of range");
}

void Patrol::UpdateWait(float time) {
    Unit->Move->SetDirection(Vector2::Zero);
    WaitRemain -= time;
    if (WaitRemain <= 0.0f) {
        SetState(State::Patrol);
    }
}

void Patrol::UpdatePatrol(float time) {
    const Vector2 way = PatrolTarget - Unit->Transform->Position;
    RemainPatrolToTargetTime -= time;
    if (way.Magnitude() <= ArrivalDistance || RemainPatrolToTargetTime <= 0.0f) {
        SetState(State::Wait);
    } else {
        Unit->Move->SetDirection(way.Normalized());
    }
}

void Patrol::UpdateFollow(float time) {
    if (FollowComponent) {
        FollowComponent->Update(time);
    }
    const float strayed = Vector2::Distance(Unit->Transform->Position, Origin);
    if (Unit->DistanceToTarget >= Config->StopFollowDistance || strayed >= Config->MaxFollowRadius) {
        SetState(State::Wait);
    }
}

void Patrol::SetState(State state) {
    if (state == CurrentState) {
        return;
    }
    if (CurrentState != State::Wait) {
        Unit->Move->SetDirection(Vector2::Zero);
    }
    CurrentState = state;
    if (state == State::Patrol) {
        BeginStroll();
    } else if (state == State::Wait) {
        WaitRemain = Config->WaitTime.GetRandom();
    }
}

void Patrol::BeginStroll() {
    PatrolTarget = GetRandomPatrolTarget();
    const float distance = Vector2::Distance(PatrolTarget, Unit->Transform->Position);
    const float speed = Unit->Move->Speed() * Unit->Move->SpeedMultiplayer();
    RemainPatrolToTargetTime = speed != 0.0f ? distance / speed : Math::Infinity;
}

Vector2 Patrol::GetRandomPatrolTarget() const {
    const Vector2 unitSide = Unit->Transform->Position - Origin;
    for (int attempt = 0; attempt < TargetTries; ++attempt) {
        const Vector2 offset = CirclePointArea::GetRandomPoint({0.0f, Config->PatrolRadius}, *Random);
        const Vector2 point = Origin + offset;
        if (Vector2::Dot(unitSide, offset) <= 0.0f &&
            Battle::Active->Arena->IsPointInsideArea(point.X, point.Y, 0.0f, false)) {
            return point;
        }
    }
    return Origin;
}

}

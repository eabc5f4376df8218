/*
 * Drives an enemy through three states: Idle wanders between random points around Center with
 * pauses, Active leaves movement to the derived brain, and Return walks to a point near Center
 * before idling again. Each Update first runs the healing, then the current state, which asks
 * ShouldBeActive before anything else. Movement only hands a speed and a direction to the unit.
 * Damage and death arrive as events on the unit's health and reach Update through LastDamagedTime
 * and Dead.
 */
#include "modes/virus_lab/objects/enemies/VirusLabEnemyBrain.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "core/math/MinMax.h"
#include "core/random/SystemRandom.h"
#include "modes/virus_lab/objects/enemies/VirusLabEnemyHealing.h"
#include "modes/virus_lab/objects/enemies/VirusLabRandomPoint.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

namespace {

// Offsets no longer than this give a zero direction, which avoids dividing by a length of zero.
constexpr float NearlyZero = 0.00001f;

}

VirusLabEnemyBrain::VirusLabEnemyBrain(game::Unit& unit, Vector2 center, VirusLabSpawnPoint& spawnPoint)
    : Unit(&unit),
      Config(&spawnPoint),
      Center(center),
      Random(New<SystemRandom>()),
      Healing(New<VirusLabEnemyHealing>()) {
    unit.Health->OnDamageReceived.Add(this, &VirusLabEnemyBrain::OnDamaged);
    unit.Health->OnDeath.Add(this, &VirusLabEnemyBrain::OnDeath);
    // CurrentState is already Idle, so SetState returns early and calls no virtual method while
    // the derived brain is not yet constructed. What remains is setting the first wander target.
    EnterIdle();
}

void VirusLabEnemyBrain::Update(float deltaTime) {
    if (Dead || !Unit) {
        return;
    }
    Healing->Update(*Unit, LastDamagedTime, deltaTime);
    switch (CurrentState) {
    case State::Idle:
        if (ShouldBeActive()) {
            SetState(State::Active);
            return;
        }
        if (WaitTimeLeft > 0.0f) {
            WaitTimeLeft -= deltaTime;
            MoveInDirection(Vector2::Zero, Config ? Config->IdleSpeed : 0.0f);
            return;
        }
        if (MoveToTarget(deltaTime)) {
            WaitTimeLeft = Config ? Config->IdleWaitTime.GetRandom() : 0.0f;
            // The next point is chosen before the pause begins. The stuck timer does not run
            // meanwhile, because only MoveToTarget advances it.
            SetMoveTarget(RandomPointAroundCenter());
        }
        return;
    case State::Active:
        if (ShouldBeActive()) {
            UpdateActive();
        } else {
            EnterReturn();
        }
        return;
    case State::Return:
        if (ShouldBeActive()) {
            SetState(State::Active);
            return;
        }
        if (MoveToTarget(deltaTime)) {
            EnterIdle();
        }
        return;
    }
}

bool VirusLabEnemyBrain::RecentlyDamaged() const {
    // After a hit at battle time 10 this holds at 11.4 and no longer at 11.5. The lowest float as
    // starting value makes an enemy that was never hit come out as not recently damaged.
    return BattleTime() - LastDamagedTime < DamageMemory;
}

void VirusLabEnemyBrain::MoveTowards(Vector2 point, float speed) {
    const Vector2 offset = point - UnitPosition();
    const float length = offset.Magnitude();
    MoveInDirection(length > NearlyZero ? offset / length : Vector2::Zero, speed);
}

void VirusLabEnemyBrain::MoveInDirection(Vector2 direction, float speed) {
    if (!Unit || !Unit->Move) {
        return;
    }
    Unit->Move->SetSpeed(speed);
    Unit->Move->SetDirection(direction);
}

Vector2 VirusLabEnemyBrain::RandomPointAroundCenter() {
    const float radius = Config ? Config->IdleRadius : 0.0f;
    return VirusLabRandomPoint::Around(Center, MinMax{0.0f, radius}, *Random, Center);
}

Vector2 VirusLabEnemyBrain::UnitPosition() const {
    // Without a unit or its transform the enemy is taken to be at Center.
    return Unit && Unit->Transform ? Unit->Transform->Position : Center;
}

float VirusLabEnemyBrain::BattleTime() const {
    return Battle::Active ? Battle::Active->Time : 0.0f;
}

void VirusLabEnemyBrain::SetState(State state) {
    // Ignoring a repeated state keeps the aggro calls paired: true on entering Active, false on
    // leaving it.
    if (state == CurrentState) {
        return;
    }
    const bool wasActive = CurrentState == State::Active;
    CurrentState = state;
    const bool isAggressive = IsAggressive() && VirusLabBattle::Active;
    if (state == State::Active) {
        if (isAggressive) {
            VirusLabBattle::Active->SetEnemyAggro(true);
        }
        OnActivated();
    } else if (wasActive && isAggressive) {
        VirusLabBattle::Active->SetEnemyAggro(false);
    }
}

void VirusLabEnemyBrain::EnterIdle() {
    SetState(State::Idle);
    // Clears what is left of a pause cut short by turning active, so the enemy walks on at once.
    WaitTimeLeft = 0.0f;
    SetMoveTarget(RandomPointAroundCenter());
}

void VirusLabEnemyBrain::EnterReturn() {
    SetState(State::Return);
    SetMoveTarget(RandomPointAroundCenter());
}

void VirusLabEnemyBrain::SetMoveTarget(Vector2 target) {
    MoveTarget = target;
    StuckTimeLeft = StuckTime;
    StuckCheckPosition = UnitPosition();
}

// Compares positions once per StuckTime rather than each frame, where even a moving enemy covers
// little ground. Having moved 0.05 in that second counts as stuck, 0.3 does not; either way the
// next interval is measured from the new position.
bool VirusLabEnemyBrain::IsStuck(float deltaTime) {
    StuckTimeLeft -= deltaTime;
    if (StuckTimeLeft > 0.0f) {
        return false;
    }
    const Vector2 position = UnitPosition();
    const bool stuck = Vector2::Distance(position, StuckCheckPosition) <= StuckDistance;
    StuckCheckPosition = position;
    StuckTimeLeft = StuckTime;
    return stuck;
}

bool VirusLabEnemyBrain::MoveToTarget(float deltaTime) {
    MoveTowards(MoveTarget, Config ? Config->IdleSpeed : 0.0f);
    const bool reached = Vector2::Distance(UnitPosition(), MoveTarget) <= ReachDistance;
    // IsStuck comes first because it advances the timer, which a true left operand would skip.
    // Being stuck counts as arriving, so a blocked enemy picks another point or ends its return.
    return IsStuck(deltaTime) || reached;
}

void VirusLabEnemyBrain::OnDamaged() {
    LastDamagedTime = BattleTime();
}

void VirusLabEnemyBrain::OnDeath() {
    Dead = true;
    // Update does nothing once Dead is set, so an enemy that dies while active has to give up its
    // aggro here.
    SetState(State::Idle);
}

}

#pragma once

#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

#include <cstdint>
#include <limits>

namespace game {

class SystemRandom;
class Unit;
class VirusLabEnemyHealing;
class VirusLabSpawnPoint;

/// The brain of a ground enemy of the lab, in place of the battle's behaviour trees: it wanders around its spawn
/// point, turns active when its kind decides, and walks back when it loses interest.
class VirusLabEnemyBrain : public IUpdatable {
public:
    enum class State : std::int32_t { Idle = 0, Active = 1, Return = 2 };

    static constexpr float ReachDistance = 0.4f;
    static constexpr float DamageMemory = 1.5f;  ///< Seconds a hit keeps the enemy "recently damaged".
    static constexpr float StuckTime = 1.0f;
    static constexpr float StuckDistance = 0.1f;

    Handle<game::Unit> Unit;
    Handle<VirusLabSpawnPoint> Config;
    Vector2 Center;
    Ref<SystemRandom> Random;
    Ref<VirusLabEnemyHealing> Healing;
    State CurrentState = State::Idle;
    bool Dead = false;
    Vector2 MoveTarget;
    float WaitTimeLeft = 0.0f;
    float LastDamagedTime = std::numeric_limits<float>::lowest();
    Vector2 StuckCheckPosition;
    float StuckTimeLeft = StuckTime;

    VirusLabEnemyBrain(game::Unit& unit, Vector2 center, VirusLabSpawnPoint& spawnPoint);

    void Update(float deltaTime) override;
    virtual bool ShouldBeActive() = 0;
    virtual void UpdateActive() = 0;
    virtual bool IsAggressive() const { return false; }
    virtual void OnActivated() {}

protected:
    bool RecentlyDamaged() const;
    void MoveTowards(Vector2 point, float speed);
    void MoveInDirection(Vector2 direction, float speed);
    Vector2 RandomPointAroundCenter();
    Vector2 UnitPosition() const;
    float BattleTime() const;

private:
    void SetState(State state);
    void EnterIdle();
    void EnterReturn();
    void SetMoveTarget(Vector2 target);
    bool IsStuck(float deltaTime);
    bool MoveToTarget(float deltaTime);
    void OnDamaged();
    void OnDeath();
};

}

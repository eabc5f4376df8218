#pragma once

#include "engine/math/Vector2.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace engine {
class Transform;
}

namespace game {

class EnemyConfig;
class UnitView;

/// An enemy on the traveling road: it walks from the spawn point to the kill point, where the hero's attack lands,
/// then flies back as it dissolves, the way enemies die in battle.
class EnemyViewInTraveling final : public BehaviourWithPlayerProfile {
public:
    Handle<Transform> EnemySpawnPoint;
    Handle<Transform> EnemyKillPoint;
    float SpawnToKillEnemyTime = 4.0f;  ///< Seconds from the spawn point to the kill point.
    float KnockbackPower = 10.0f;       ///< Stage units a second, before the battle's death knockback factor.
    bool WasAttacked = false;
    bool WasDropRewards = false;
    int GoldReward = 0;
    Handle<UnitView> View;
    float LivingTime = 0.0f;
    Vector2 KnockbackVelocity;

    /// Puts the enemy's own view in this object, facing left, at the spawn point.
    void Initialize(const EnemyConfig& config, int goldReward);
    void DoUpdate(float deltaTime);
    void MarkAttacked() { WasAttacked = true; }
    void MarkDropRewards() { WasDropRewards = true; }

    float TimeTillDeath() const { return SpawnToKillEnemyTime - LivingTime; }
    /// Dead and dissolved: the road may remove it.
    bool IsCompleted() const { return LivingTime >= SpawnToKillEnemyTime + DeathTime(); }
    /// From the battle's effect settings; 0 without them.
    static float DeathTime();
    static float KnockbackSpeedFactor();
    static float DeathScale(float progress);
    static float DeathDissolve(float progress);
    static float DeathBlink(float progress);

private:
    void PlaceOnTheRoad(float pushed);
    void UpdateDying(float dead);
    float SpawnX() const;
    float KillX() const;
};

}

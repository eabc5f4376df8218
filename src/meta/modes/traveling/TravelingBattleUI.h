#pragma once

#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class TravelingBackUI;
class TravelingUI;

/// The journey's scene in the traveling window: the backgrounds slide, enemies come on a schedule through the
/// journey and each one that reaches the kill point drops its share of the gold.
class TravelingBattleUI final : public BehaviourWithPlayerProfile {
public:
    /// One enemy of the schedule.
    struct SpawnData {
        EnemyConfigRef Enemy;
        float SpawnTime = 0.0f;
        int GoldReward = 0;
    };

    /// An enemy on its way to the kill point.
    struct WalkingEnemy {
        SpawnData Spawn;
        float LivingTime = 0.0f;
        bool WasDropRewards = false;
    };

    Handle<TravelingUI> Window;          ///< Set by the window that holds the scene.
    Handle<SceneObject> RewardTemplate;  ///< Optional: the coin shown where an enemy falls.
    std::vector<Handle<TravelingBackUI>> Backs;
    float FirstSpawnTime = 1.0f;
    float LastSpawnTimeOffset = 1.0f;
    MinMax SpawnInterval = MinMax(1.0f, 2.0f);
    float SpawnToKillEnemyTime = 4.0f;
    std::vector<EnemyConfigRef> ExcludeEnemies;
    std::vector<EnemyConfigRef> AvailableEnemies;
    std::vector<SpawnData> Spawns;
    std::vector<WalkingEnemy> Enemies;
    bool IsTraveling = false;
    float TravelingTime = 0.0f;

    /// The configured journey less the quiet end.
    float SpawnTime() const;
    void StartTraveling(int goldReward);
    void CompleteTraveling();
    void DoUpdate();
    void ProcessEnemySpawn();
    void SpawnEnemy(const SpawnData& spawn);

private:
    void WhenCreated() override;
    void UpdateEnemies(float deltaTime);
};

}

#include "meta/modes/traveling/TravelingBattleUI.h"

#include "battle/runtime/arena/LevelsConfig.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/modes/traveling/TravelingBackUI.h"
#include "meta/modes/traveling/TravelingComponent.h"
#include "meta/modes/traveling/TravelingUI.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>
#include <cmath>

namespace game {

DESCRIBE(TravelingBattleUI::SpawnData) {
    FIELD(Enemy);
    FIELD(SpawnTime);
    FIELD(GoldReward);
}

DESCRIBE(TravelingBattleUI, Component) {
    FIELD(Window).Optional();
    FIELD(RewardTemplate).Optional();
    FIELD(Backs).Optional();
    FIELD(FirstSpawnTime).Optional();
    FIELD(LastSpawnTimeOffset).Optional();
    FIELD(SpawnInterval).Optional();
    FIELD(SpawnToKillEnemyTime).Optional();
    FIELD(ExcludeEnemies).Optional();
}

void TravelingBattleUI::WhenCreated() {
    if (RewardTemplate) {
        RewardTemplate->SetActive(false);
    }
    if (!HasProfile() || !Profile().MainChain().Config() || !Profile().MainChain().Config()->Levels) {
        return;
    }
    const int level = Profile().MainChain().Level();
    for (const EnemyConfigRef& enemy : Profile().MainChain().Config()->Levels->GetBasicEnemiesUnlockedAtLevel(level)) {
        if (std::find(ExcludeEnemies.begin(), ExcludeEnemies.end(), enemy) == ExcludeEnemies.end()) {
            AvailableEnemies.push_back(enemy);
        }
    }
}

float TravelingBattleUI::SpawnTime() const {
    const Ref<TravelingConfig>& config = Profile().Traveling().Config();
    return static_cast<float>(config ? config->TravelingTime : 0) - LastSpawnTimeOffset;
}

/// The gold is shared evenly by the enemies of the schedule; what the division leaves is granted all the same.
void TravelingBattleUI::StartTraveling(int goldReward) {
    IsTraveling = true;
    TravelingTime = 0.0f;
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->StartTraveling();
    }
    Spawns.clear();
    const float end = SpawnTime();
    for (float time = FirstSpawnTime; time < end; time += std::max(SpawnInterval.GetRandom(), 0.05f)) {
        SpawnData spawn;
        if (!AvailableEnemies.empty()) {
            spawn.Enemy = CollectionExtensions::GetRandom(AvailableEnemies);
        }
        spawn.SpawnTime = time;
        Spawns.push_back(spawn);
    }
    const int share = Spawns.empty() ? 0 : goldReward / static_cast<int>(Spawns.size());
    for (SpawnData& spawn : Spawns) {
        spawn.GoldReward = share;
    }
}

void TravelingBattleUI::CompleteTraveling() {
    IsTraveling = false;
    Spawns.clear();
    Enemies.clear();
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->CompleteTraveling();
    }
}

void TravelingBattleUI::DoUpdate() {
    const float deltaTime = engine::Time::Delta();
    for (const Handle<TravelingBackUI>& back : Backs) {
        back->DoUpdate(deltaTime);
    }
    UpdateEnemies(deltaTime);
    if (IsTraveling) {
        TravelingTime += deltaTime;
        ProcessEnemySpawn();
    }
}

/// An enemy drops its gold as it reaches the kill point.
void TravelingBattleUI::UpdateEnemies(float deltaTime) {
    for (WalkingEnemy& enemy : Enemies) {
        enemy.LivingTime += deltaTime;
        if (enemy.WasDropRewards || enemy.LivingTime < SpawnToKillEnemyTime) {
            continue;
        }
        enemy.WasDropRewards = true;
        if (enemy.Spawn.GoldReward <= 0) {
            continue;
        }
        if (RewardTemplate) {
            const Handle<SceneObject> coin = Instantiate(RewardTemplate, RewardTemplate->GetTransform().Parent());
            coin->SetActive(true);
            Destroy(coin, 1.0f);
        }
        if (Window) {
            Window->AddTravelingCollectedGold(enemy.Spawn.GoldReward);
        }
    }
    std::erase_if(Enemies, [](const WalkingEnemy& enemy) { return enemy.WasDropRewards; });
}

void TravelingBattleUI::ProcessEnemySpawn() {
    while (!Spawns.empty() && Spawns.front().SpawnTime <= TravelingTime) {
        SpawnEnemy(Spawns.front());
        Spawns.erase(Spawns.begin());
    }
}

void TravelingBattleUI::SpawnEnemy(const SpawnData& spawn) {
    // TODO(feature): the enemy's unit view walking from the spawn point to the kill point in the rendered scene.
    Enemies.push_back({.Spawn = spawn});
}

}

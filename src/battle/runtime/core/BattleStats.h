#pragma once

#include "battle/runtime/spawning/EnemyClass.h"
#include "engine/object/Event.h"
#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Asset;
}

namespace game {

class BattleStatistics;
class DropItemConfig;
class EnemyConfig;
class Goal;
class IDroppedReward;
class Unit;
class UnitConfig;
struct Damage;

/// The result and the counters of one hero's battle, which the meta-game reads afterwards.
class BattleStats final : public virtual Object {
public:
    enum class Results { None, Win, Lose };
    /// Which result screen the meta-game shows.
    enum class BattleCompletedUIType { Default, Pvp, Debug, None };

    struct OrderBoardTaskInfo {
        int Id = 0;
        float Value = 0.0f;
    };

    int Kills = 0;                             ///< For the player's hero, also those without a killer.
    std::array<int, 3> SpawnByEnemyType = {};  ///< By EnemyClass, from Basic.
    std::array<int, 3> KillByEnemyType = {};
    int AlliesKills = 0;  ///< Allies lost.
    int SafeKills = 0;
    OrderedMap<Ref<UnitConfig>, int> KillsByType;
    OrderedMap<std::string, int> Stats;
    int WaveIndex = 0;
    int FreeShopRerolls = 0;
    int UltimateCollected = 0;
    int UltimateActivatedFromDrop = 0;
    int UltimateActivatedFromCollectable = 0;
    int CurrentRerollsCount = 0;
    int CompletedWavesCount = 0;
    int RollbackChainEnergyCollected = 0;
    Ref<BattleStatistics> Statistics;
    Results Result = Results::None;
    Ref<Goal> CompleteGoal;       ///< The goal that decided the current wave.
    Event<int> OnCoinsCollected;  ///< With the new total, as are the next two.
    Event<int> OnBoxCollected;
    Event<int> OnGoldCollected;
    Ref<EnemyConfig> KilledBoss;
    int DropRollCount = 0;
    float SupplyBoxIntervalRate = 1.0f;
    float SupplyBoxProbabiltyIncreasePercent = 0.0f;
    float LifeOnKillPool = 0.0f;
    float LifeOnHitPool = 0.0f;
    float HeroMoveDistance = 0.0f;
    bool DropEnabled = true;  ///< Off: nothing drops.
    bool CanSave = false;
    float HeroMinNormalizedHealth = 1.0f;
    int Deaths = 0;
    int Resurrections = 0;
    bool ReviveByAds = false;  ///< One revive was granted for an advert and does not raise the price.
    float WaveDurationTime = 0.0f;
    std::vector<Ref<IDroppedReward>> MetaRewards;
    Event<IDroppedReward&, int> OnRewardCollected;  ///< With the listed reward and the amount just added to it.
    float HeroDamage = 0.0f;                        ///< Taken.
    float HeroReceivedHits = 0.0f;
    BattleCompletedUIType BattleCompletedUI = BattleCompletedUIType::Default;
    OrderedMap<Ref<DropItemConfig>, int> DropCollected;
    int KillCountByOneHit = 0;
    std::array<int, 4> KillByDamageType = {};
    float Damage = 0.0f;  ///< Dealt.
    float RealHeal = 0.0f;
    float RealHealPercent = 0.0f;
    float ReceivedHeal = 0.0f;
    float ReceivedHealPercent = 0.0f;
    OrderedMap<Ref<Asset>, int> KillsByConfigAsset;  ///< By weapon, or else by what dealt the last hit.
    std::vector<OrderBoardTaskInfo> OrderBoardAtStart;
    std::pair<int, int> CascadeAtStart = {-1, -1};

    BattleStats();

    /// Each setter raises its event.
    int CoinsCollected() const { return _coins; }
    void SetCoinsCollected(int coins);
    int BoxSpawnedInWave() const { return _boxes; }
    void SetBoxSpawnedInWave(int boxes);
    int GoldCollected() const { return _gold; }
    void SetGoldCollected(int gold);

    /// In gems.
    int GetRevivePrice() const;
    const std::vector<Ref<IDroppedReward>>& GetRewards() const { return MetaRewards; }
    /// Lists it, merged with its like, unless the meta-game takes it itself. Does nothing for none.
    void AddReward(const Ref<IDroppedReward>& reward);

    void CountDrop(DropItemConfig& item);
    /// No drops means all of them.
    int GetDropCollectedCount(const std::vector<Ref<DropItemConfig>>& drops = {},
                              const std::vector<Ref<DropItemConfig>>& exclude = {}) const;
    void CountRealHeal(Unit& unit, float amount, float percent);
    void CountReceivedHeal(Unit& unit, float amount, float percent);
    /// After the hit has landed, so that a kill shows.
    void CountDamage(Unit& unit, const game::Damage& damage, std::string_view statisticsName);
    void CountHeroMinNormalizedHealth(float health);
    void CountSpawn(EnemyClass enemyClass);
    void CountKill(EnemyClass enemyClass);

private:
    void CountKillingHit(Unit& unit, const game::Damage& damage);

    int _coins = 0;
    int _boxes = 0;
    int _gold = 0;
};

}

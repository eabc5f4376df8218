#pragma once

#include "battle/runtime/arena/LevelPreset.h"
#include "meta/campaign/main_chain/MainChainConfig.h"
#include "meta/profile/ProfileComponentBase.h"

#include <vector>

namespace game {

class ArenaConfig;
class Battle;
class BattleStats;
class IDroppedReward;
class IReward;
class ReceivedRewards;

/// The endless main campaign: the current level and the enemy scale that grows with it, the start of a level, and
/// the end of every battle for the profile.
class MainChainComponent final : public ProfileComponentWithModel<MainChainComponent, MainChainConfig> {
public:
    /// Kept in the saved record; nothing reads it.
    struct LevelDropRewards {
        int Seed = 42;
        int Roll = 0;
    };

    /// Levels won per day.
    struct DailyHistoryData {
        int CurrentCompletedLevels = 0;
        std::vector<int> PrevCompletedLevels;  ///< Most recent day first.
    };

    /// The hero's power remembered for the first scale.
    struct PowerAdjust {
        float Power = 0.0f;
    };

    /// Saved under "MainChain".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Level = 1;            ///< Counted from 1.
        float Scale = -1.0f;      ///< Of the current level's enemy power; 0 or below is not set yet.
        float PowerCoeff = 0.0f;  ///< Below 1 is not set yet.
        int WinStrike = 0;        ///< Wins in a row.
        int LoseLevelCount = 0;   ///< Losses of the current level.
        LevelDropRewards Drops;
        DailyHistoryData DailyHistory;
        MainChainComponent::PowerAdjust PowerAdjust;
    };

    int Level() const { return Data().Level; }
    float PowerCoeff() const { return Data().PowerCoeff; }
    int WinStrike() const { return Data().WinStrike; }
    int LoseLevelCount() const { return Data().LoseLevelCount; }
    const DailyHistoryData& DailyHistory() const { return Data().DailyHistory; }
    float Scale() const { return Data().Scale; }
    /// The main screen's segment of the current level.
    int SegmentNum = 0;

    void Load() override;
    void GameStart() override;

    /// Pays a level's energy; the arena is not used. False, with the offer to buy energy, when it falls short.
    bool StartLevel(const Ref<ArenaConfig>& arena, int energy);
    /// A level index of -1 is the current level; a scale level of 1 or more replaces the level's power level.
    Ref<ArenaConfig> GetArenaConfig(int levelIndex, int scaleLevel, bool isDebugStart);
    /// The enemy power scale at a level (-1: the current one), never below 1.
    float GetEnemyPower(int level) const;
    /// The end-of-level callback of every campaign battle: advances or fails the level.
    std::vector<Ref<IDroppedReward>> OnEndLevel(Battle& battle);
    /// Settles any battle for the profile and grants what it earned; none when nothing was granted.
    Ref<ReceivedRewards> EndLevel(Battle& battle);
    /// The reward of reaching the current level; none when there is none.
    Ref<ReceivedRewards> CollectReachLevelRewards();
    void UpdateActiveDay();
    /// The mean of the earlier days' wins; 0 without history.
    float GetAvgCompletedLevelsPerDay() const;
    /// Developer operation: puts the player at that level (at least 1), with its segment and power coefficient, no
    /// losses of it yet, and an enemy scale fitted to the hero as at a first game start there. The same level changes
    /// nothing.
    void CheatSetLevel(int level);

    /// The hero's power, 0 until the hero's stats are computed.
    static int HeroPower();
    /// The equipment's power coefficient at a level.
    static float GetEquipPowerCoeff(int level);

    /// The analytics service that alone receives the attribution events.
    static constexpr const char* AttributionServiceId = "AppsFlayer";

private:
    /// The preference in which saves made before the campaign kept its level.
    static constexpr const char* OlderSaveLevelKey = "CampaignLevel";

    void SetFirstScale();
    void SetLevel(int level);
    void UpdateSegmentNum();
    void FillBackgrounds(std::vector<ArenaInfo>& arenas, int levelIndex) const;
    int PowerLevel(int levelIndex, LevelType levelType) const;
    void SetLoreStartMessage(ArenaConfig& arena, int levelIndex) const;
    void AddMythicHelp(ArenaConfig& arena) const;
    /// Sets the level index to the asked level.
    static std::vector<ArenaInfo> DebugArenas(int& levelIndex);
    void ReportAchievements(Battle& battle);
    /// "LevelCompleted" or "LevelFailed" with the battle's power gap, fails, time, level and features, and the
    /// profile's own fields.
    void SendEndLevelEvent(Battle& battle, bool win) const;
    void OnLevelWon(Battle& battle, std::vector<Ref<IReward>>& rewards);
    void SendAttributionEvents(int level) const;
    void AddEventCoins(LevelType levelType, std::vector<Ref<IReward>>& rewards);
    void OnLevelLost();
    /// The gold of a lost battle after the penalty, truncated.
    int PenalisedGold(int gold) const;
    /// The part of a battle's gold that an earlier end of the same battle has not paid yet.
    int UnpaidGold(const Battle& battle, int gold);

    Ref<BattleStats> settledStats;  ///< Of the battle settled last.
    int paidGold = 0;               ///< To that battle.
};

}

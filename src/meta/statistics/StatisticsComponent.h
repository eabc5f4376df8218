#pragma once

#include "engine/reflect/Json.h"
#include "engine/render/Sprite.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/statistics/StatisticType.h"
#include "meta/statistics/StatisticsConfig.h"

#include <string>
#include <vector>

namespace game {

class ReceivedRewards;
struct LeaderboardScore;

/// The player's six lifetime statistics and the rank they build. Each tracked statistic climbs through levels; a
/// claimed level grants its reward and a rank point, and enough points raise the rank, which grants the rank-up
/// reward. The rank stands in a league, which the season leaderboards and PvP use. A statistic's growth also feeds
/// the leaderboard the league configuration maps it to. Three small analytics properties about campaign failures
/// ride along.
class StatisticsComponent final : public ProfileComponentWithModel<StatisticsComponent, StatisticsConfig> {
public:
    using StatisticType = game::StatisticType;

    /// Six counters of one player, also carried on the public card.
    struct Statistic {
        int Power = 0;   ///< Of the equipment.
        int Level = 0;   ///< Of the main campaign.
        int Zombie = 0;  ///< Enemies defeated.
        int TaskCompleted = 0;
        int MiningLevel = 0;
        int EvilLand = 0;  ///< The roguelike chain's stage.

        /// 0 for a type that is none of the six.
        int Item(StatisticType type) const;
        int operator[](StatisticType type) const { return Item(type); }
        /// Copies each value that differs; whether any did.
        bool From(const Statistic& other);
        /// The six as leaderboard scores: "power", "level", "zombie", "tasks", "mining_level", "evil_land".
        std::vector<LeaderboardScore> ToList() const;
    };

    /// How far one statistic has climbed.
    struct StatisticsProgress {
        StatisticType Id = StatisticType::None;
        int Value = 0;  ///< When last seen.
        int Start = 0;  ///< Where the current level began.
        int Level = 0;  ///< Levels claimed.
    };

    /// The counters this component keeps itself.
    struct Stats {
        int Zombie = 0;
        int TaskCompleted = 0;
    };

    /// The campaign-failure record behind three analytics properties.
    struct AnalyticsUserProperties {
        int FailsCurrent = 0;  ///< Losses at the current level.
        std::string Fails;     ///< Per won level: "0" when it took more than one attempt, else "1"; the last 20.
        std::string Attempts;  ///< Per attempt: "1" won, "0" lost; the last 20.
    };

    /// Saved under "Statistics".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int Rank = 0;
        int Points = 0;
        std::vector<StatisticsProgress> Progress;
        Stats Common;
        AnalyticsUserProperties UserProperties;
    };

    void BeforeMainMenuLoaded() override;

    Statistic GetStatistic() const;
    /// Records the growth of every tracked statistic and feeds the leaderboards with it.
    void UpdateValues();
    /// An order-board task's reward was collected.
    void AddTask(int count);
    /// The kills of a won campaign battle.
    void AddBattleStatistics(int kills);
    /// A campaign battle ended.
    void EndMainChainLevel(bool win);

    /// Claims the statistic's next level; none while its target is not met.
    Ref<ReceivedRewards> Claim(StatisticType type);
    bool CanUpgradeStatistics() const;
    const std::vector<StatisticsProgress>& Progresses() const { return Data().Progress; }

    /// Raises the rank by one; none while the points fall short.
    Ref<ReceivedRewards> ClaimRank();
    bool CanUpgradeRank() const;
    int Rank() const { return Data().Rank; }
    int Points() const { return Data().Points; }
    float RankProgress() const;
    std::string RankProgressText() const;

    int GetLeague(int rank) const;
    std::string GetRankName(int rank) const;
    Ref<Sprite> GetRankIcon(int rank) const;
    /// The amount a level of the statistic needs; one below 1 is never reached.
    int GetRequiredAmount(StatisticType type, int level) const;

    /// Sets each failure property whose value changed since the last call; whether any was set.
    bool AddAnalyticsUserProperties(engine::Json& properties);

private:
    StatisticsProgress& FindOrAddProgress(StatisticType type);
    StatisticsProgress* FindProgress(StatisticType type);
    int RequiredPoints() const;
    Ref<RewardsList> RankUpRewardsFor(int rank) const;
    Ref<ReceivedRewards> Grant(const Ref<RewardsList>& rewards);

    AnalyticsUserProperties _sentProperties;
};

}

#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/RewardsList.h"
#include "meta/statistics/StatisticType.h"

#include <vector>

namespace game {

/// The statistics that the player's rank grows from: which are tracked, the target of each level, the rewards of a
/// level and of a rank, and the table of ranks with their leagues.
class StatisticsConfig final : public Asset {
public:
    /// Columns of whole numbers; each column a list of rows.
    using Table = std::vector<std::vector<int>>;

    std::vector<StatisticType> Types;                  ///< Tracked and shown, in display order.
    Ref<RewardsList> ClaimReward;                      ///< Of every claimed statistic level.
    std::vector<Ref<RewardsList>> RankUpStartRewards;  ///< Of the first ranks, by rank.
    std::vector<Ref<RewardsList>> RankUpRewards;       ///< After those, repeating.
    int MaxLeague = 0;
    Table TableValues;  ///< Column by statistic type, row by level: the amount to reach.
    Table TableLeague;  ///< Row by rank: points to leave it, its league, its number inside the league.

    /// The amount a level of the statistic needs; past the table the last target repeats.
    int GetRequiredAmount(StatisticType type, int level) const;
    /// The points that leave the rank.
    int GetReqiredAchievements(int rank) const;
    /// Past the table every further ten ranks are one more league, up to the highest.
    int GetLeague(int rank) const;
    /// The rank's number inside its league; in the top league the count runs on past ten.
    int GetRankInLeague(int rank) const;

    void CheckContent() const;

private:
    /// The cell, the row clamped into the column; 0 for a missing or empty column.
    int Cell(const Table& table, int column, int row) const;
    int ColumnLength(const Table& table, int column) const;
};

}

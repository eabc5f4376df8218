/*
 * Answers questions about levels and ranks from two column-wise tables and extends them past their
 * last row. Lookups go through Cell, which tolerates missing columns and rows out of range; the
 * league methods then add their own arithmetic for ranks beyond the table.
 */
#include "meta/statistics/StatisticsConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE_ENUM(StatisticType, None, Level, Power, Zombie, Tasks, Mining, EvilLand);

DESCRIBE(StatisticsConfig, Asset) {
    FIELD(Types);
    FIELD(ClaimReward).Optional();
    FIELD(RankUpStartRewards);
    FIELD(RankUpRewards);
    FIELD(MaxLeague);
    FIELD(TableValues);
    FIELD(TableLeague);
}

int StatisticsConfig::ColumnLength(const Table& table, int column) const {
    if (column < 0 || column >= static_cast<int>(table.size())) {
        return 0;
    }
    return static_cast<int>(table[column].size());
}

int StatisticsConfig::Cell(const Table& table, int column, int row) const {
    const int length = ColumnLength(table, column);
    // Must precede the clamp, whose upper bound would otherwise be -1, below its lower one. In a
    // column of 10, 20, 50, row 7 gives 50.
    if (length == 0) {
        return 0;
    }
    return table[column][std::clamp(row, 0, length - 1)];
}

// The enum value is the column, so None, being -1, finds no column and yields 0, a target that is
// never reached.
int StatisticsConfig::GetRequiredAmount(StatisticType type, int level) const {
    return Cell(TableValues, static_cast<int>(type), level);
}

int StatisticsConfig::GetReqiredAchievements(int rank) const {
    return Cell(TableLeague, 0, rank);
}

// With 30 rows ending in league 3 and a MaxLeague of 5, rank 30 is in league 4, rank 40 in league
// 5, and rank 50 would be in 6 but stays in 5.
int StatisticsConfig::GetLeague(int rank) const {
    int league = Cell(TableLeague, 1, rank);
    const int length = ColumnLength(TableLeague, 1);
    if (rank >= length) {
        league += (rank - length) / 10 + 1;
    }
    return std::min(league, MaxLeague);
}

// Must stay in step with GetLeague. With 30 rows in both columns, the last league 3 and MaxLeague
// 5, ranks 40 to 49 are numbered 1 to 10 in league 5. Rank 50 would open league 6, so it is
// numbered 20 - 10 * (5 - 3 - 1) + 1 = 11 instead.
int StatisticsConfig::GetRankInLeague(int rank) const {
    const int numbered = ColumnLength(TableLeague, 2);
    if (rank < numbered) {
        return Cell(TableLeague, 2, rank);
    }
    const int length = ColumnLength(TableLeague, 1);
    const int last = Cell(TableLeague, 1, rank);
    const int league = rank < length ? last : last + (rank - length) / 10 + 1;
    if (league > MaxLeague) {
        return (rank - length) - 10 * (MaxLeague - last - 1) + 1;
    }
    return (rank - numbered) % 10 + 1;
}

void StatisticsConfig::CheckContent() const {
    for (const Ref<RewardsList>& rewards : RankUpRewards) {
        if (!rewards) {
            Throw("A rank-up reward list is missing");
        }
    }
    // Without a price for the first rank RequiredPoints would be 0, and no rank could ever be
    // claimed.
    if (TableLeague.empty() || TableLeague[0].empty()) {
        Throw("The rank table needs the points of at least one rank");
    }
}

}

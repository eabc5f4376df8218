#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/RewardsList.h"

#include <string>
#include <vector>

namespace game {

/// What a final place in a league earns, read from a spreadsheet: place ranges by their upper bounds, the reward
/// kinds, and per kind, league and range an amount; a league may add fixed rewards to a range. The season
/// leaderboards, PvP and the clan war share it.
class LeagueRewardsConfig final : public Asset {
public:
    /// The fixed rewards of one league, by place range.
    struct AdditionalRewardsList {
        std::vector<Ref<RewardsList>> Rewards;
    };

    /// The amounts of one reward kind in one league, by place range.
    struct LeaguePlaces {
        std::vector<int> Places;
    };

    /// The amounts of one reward kind, by league.
    struct RewardLeagues {
        std::vector<LeaguePlaces> Leagues;
    };

    std::vector<int> RewardsPlaces;  ///< Upper bounds of the place ranges, ascending; place 1 wins.
    RewardList BaseRewards;
    std::vector<AdditionalRewardsList> AdditionalRewards;  ///< By league.
    int LeagueCount = 1;
    std::string RangeName;                       ///< The spreadsheet range the table is read from.
    std::vector<std::vector<int>> Rewards;       ///< The spreadsheet's columns; emptied once the table is built.
    std::vector<RewardLeagues> RewardsByLeague;  ///< By base reward.

    /// Place counted from 1; none when the place lies beyond the last range or no range is set.
    std::optional<RewardList> GetRewardsByPlace(int place, int league) const;
    RewardList GetRewards(int range, int league) const;
    /// None out of range.
    Ref<IReward> GetBaseReward(int index) const;
    /// Builds the amounts from the spreadsheet's columns: base reward i, league j is column i * LeagueCount + j.
    void BuildRewardsByLeague();

private:
    int AmountAt(int reward, int league, int range) const;
};

}

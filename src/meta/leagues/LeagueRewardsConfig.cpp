/*
 * Turns a final place and a league into the rewards they earn. BuildRewardsByLeague reshapes the
 * flat spreadsheet columns into a table by base reward, league and place range. GetRewardsByPlace
 * finds the range of a place and hands its index to GetRewards, which scales the base rewards by
 * that table and then appends the league's fixed rewards.
 */
#include "meta/leagues/LeagueRewardsConfig.h"

#include "engine/format/Format.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/kinds/GoldReward.h"

#include <algorithm>

namespace game {

DESCRIBE(LeagueRewardsConfig::AdditionalRewardsList) {
    FIELD(Rewards);
}

DESCRIBE(LeagueRewardsConfig::LeaguePlaces) {
    FIELD(Places);
}

DESCRIBE(LeagueRewardsConfig::RewardLeagues) {
    FIELD(Leagues);
}

DESCRIBE(LeagueRewardsConfig, Asset) {
    FIELD(RewardsPlaces);
    FIELD(BaseRewards);
    FIELD(AdditionalRewards);
    FIELD(LeagueCount);
    FIELD(RangeName);
    FIELD(Rewards);
    FIELD(RewardsByLeague);
}

std::optional<RewardList> LeagueRewardsConfig::GetRewardsByPlace(int place, int league) const {
    if (RewardsPlaces.empty()) {
        return std::nullopt;
    }
    // The first bound not below the place wins, which is the right range because the bounds
    // ascend. With bounds 1, 3, 10, place 2 gives index 1 and place 11 gives none.
    const auto bound = std::ranges::find_if(RewardsPlaces, [place](int upper) { return upper >= place; });
    if (bound == RewardsPlaces.end()) {
        return std::nullopt;
    }
    return GetRewards(static_cast<int>(bound - RewardsPlaces.begin()), league);
}

// Rows may be shorter than the table expects: an index outside it reads as 0, which GetRewards
// takes as no reward of that kind.
int LeagueRewardsConfig::AmountAt(int reward, int league, int range) const {
    if (reward < 0 || reward >= static_cast<int>(RewardsByLeague.size())) {
        return 0;
    }
    const std::vector<LeaguePlaces>& leagues = RewardsByLeague[reward].Leagues;
    if (league < 0 || league >= static_cast<int>(leagues.size())) {
        return 0;
    }
    const std::vector<int>& places = leagues[league].Places;
    if (range < 0 || range >= static_cast<int>(places.size())) {
        return 0;
    }
    return places[range];
}

RewardList LeagueRewardsConfig::GetRewards(int range, int league) const {
    // A league outside the table falls to the nearest one. The inner max keeps the upper limit at
    // 0 or more, as std::clamp needs when LeagueCount is 0.
    league = std::clamp(league, 0, std::max(LeagueCount - 1, 0));
    RewardList rewards;
    for (int index = 0; index < static_cast<int>(BaseRewards.size()); ++index) {
        const int amount = AmountAt(index, league, range);
        if (amount == 0 || !BaseRewards[index]) {
            continue;
        }
        if (const GoldReward* gold = Cast<GoldReward>(BaseRewards[index].Get())) {
            // For gold the amount means idle hours. It is set on a copy, so the config's own base
            // reward keeps its value for the next call.
            const Ref<GoldReward> hours = Cast<GoldReward>(gold->Copy());
            hours->SetInIdleHours(static_cast<float>(amount));
            rewards.push_back(hours);
        } else {
            rewards.push_back(BaseRewards[index]->WithAmount(amount));
        }
    }
    // Fixed rewards do not depend on the amounts, so they are added even when the loop above gave
    // nothing. The list receives the config's own objects, not copies.
    if (league < static_cast<int>(AdditionalRewards.size())) {
        const std::vector<Ref<RewardsList>>& additional = AdditionalRewards[league].Rewards;
        if (range >= 0 && range < static_cast<int>(additional.size()) && additional[range]) {
            for (const Ref<IReward>& reward : additional[range]->Rewards) {
                rewards.push_back(reward);
            }
        }
    }
    return rewards;
}

Ref<IReward> LeagueRewardsConfig::GetBaseReward(int index) const {
    if (index < 0 || index >= static_cast<int>(BaseRewards.size())) {
        return nullptr;
    }
    return BaseRewards[index];
}

void LeagueRewardsConfig::BuildRewardsByLeague() {
    RewardsByLeague.clear();
    if (Rewards.empty()) {
        return;
    }
    const int columns = static_cast<int>(Rewards.size());
    const int expected = static_cast<int>(BaseRewards.size()) * LeagueCount;
    // Three base rewards and four leagues need exactly 12 columns. The check also keeps the column
    // index below in bounds; on a mismatch the table stays empty and the columns are kept.
    if (columns != expected) {
        engine::Log::Error(engine::Format("{0}: колонок {1}, ожидалось {2} (BaseRewards {3} * LeagueCount {4})",
                                          std::string(AssetName()), columns, expected,
                                          static_cast<int>(BaseRewards.size()), LeagueCount));
        return;
    }
    for (int reward = 0; reward < static_cast<int>(BaseRewards.size()); ++reward) {
        RewardLeagues& leagues = RewardsByLeague.emplace_back();
        for (int league = 0; league < LeagueCount; ++league) {
            // With LeagueCount 4, base reward 1 in league 2 takes column 1 * 4 + 2 = 6, whole,
            // with one amount per place range.
            leagues.Leagues.push_back({Rewards[reward * LeagueCount + league]});
        }
    }
    Rewards.clear();
}

}

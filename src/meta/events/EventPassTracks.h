#pragma once

#include "meta/battlepass/BattlePassComponent.h"
#include "meta/battlepass/BattlePassRewardType.h"
#include "meta/rewards/IReward.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace game {

/// The bookkeeping that an event's own pass keeps alike over its saved record: which tracks the player owns, the
/// levels taken on each track, the sale that opens near the end, and the sweep of the rows at the end. The record is
/// any model with `HasPass`, `HasPass2`, the taken levels `Free`, `Prem` and `Prem2`, `Sale` and `SaleViewed`; each
/// pass says itself when a level may be taken and what it pays.
class EventPassTracks {
public:
    /// What the end of a launch found owed and not taken: levels by track, and extra rewards.
    struct Drain {
        std::vector<std::int32_t> Free;
        std::vector<std::int32_t> Prem;
        std::vector<std::int32_t> Prem2;
        std::int32_t Extra = 0;

        bool IsEmpty() const { return Free.empty() && Prem.empty() && Prem2.empty() && Extra == 0; }
    };

    /// The free track first, then the two bought ones.
    static constexpr BattlePassRewardType All[] = {BattlePassRewardType::Free, BattlePassRewardType::Premium,
                                                   BattlePassRewardType::Premium2};

    /// The free track is always owned; the bought ones once bought.
    template <class TModel>
    static bool IsOwned(const TModel& model, BattlePassRewardType type) {
        switch (type) {
        case BattlePassRewardType::Premium:
            return model.HasPass;
        case BattlePassRewardType::Premium2:
            return model.HasPass2;
        default:
            return true;
        }
    }

    /// The levels taken on a track, in the order taken.
    template <class TModel>
    static auto& Levels(TModel& model, BattlePassRewardType type) {
        switch (type) {
        case BattlePassRewardType::Premium:
            return model.Prem;
        case BattlePassRewardType::Premium2:
            return model.Prem2;
        default:
            return model.Free;
        }
    }

    template <class TModel>
    static bool IsTaken(const TModel& model, std::int32_t level, BattlePassRewardType type) {
        const std::vector<std::int32_t>& levels = Levels(model, type);
        return std::ranges::find(levels, level) != levels.end();
    }

    /// Opens the sale once fewer than `window` seconds are left, unless it was barred; true while it is open.
    template <class TModel>
    static bool RefreshSale(TModel& model, std::int32_t remain, std::int32_t window) {
        if (model.Sale == BattlePassComponent::SaleStatus::None && remain >= 1 && remain < window) {
            model.Sale = BattlePassComponent::SaleStatus::Active;
        }
        return model.Sale == BattlePassComponent::SaleStatus::Active;
    }

    /// A track bought: owned from now on, and a sale that has not opened yet never will this launch.
    template <class TModel>
    static void SetOwned(TModel& model, BattlePassRewardType type) {
        if (type == BattlePassRewardType::Premium2) {
            model.HasPass2 = true;
        } else if (type == BattlePassRewardType::Premium) {
            model.HasPass = true;
        }
        if (model.Sale == BattlePassComponent::SaleStatus::None) {
            model.Sale = BattlePassComponent::SaleStatus::Disabled;
        }
    }

    /// Some row of some track may be taken, by `canCollect` (level, track).
    template <class TCanCollect>
    static bool AnyRowOwed(std::int32_t rowCount, TCanCollect canCollect) {
        for (std::int32_t level = 1; level <= rowCount; ++level) {
            for (const BattlePassRewardType type : All) {
                if (canCollect(level, type)) {
                    return true;
                }
            }
        }
        return false;
    }

    /// Takes every row that `tryCollect` (level, track) lets be taken, and lists what `reward` (level, track) gives
    /// for each; a row that gives nothing adds nothing.
    template <class TTryCollect, class TReward>
    static RewardList TakeAllRows(std::int32_t rowCount, TTryCollect tryCollect, TReward reward) {
        RewardList rewards;
        for (std::int32_t level = 1; level <= rowCount; ++level) {
            for (const BattlePassRewardType type : All) {
                if (!tryCollect(level, type)) {
                    continue;
                }
                if (const Ref<IReward> given = reward(level, type)) {
                    rewards.push_back(given);
                }
            }
        }
        return rewards;
    }

    /// Takes every row that `tryCollect` (level, track) lets be taken, without granting, and notes the levels by track.
    template <class TTryCollect>
    static Drain DrainRows(std::int32_t rowCount, TTryCollect tryCollect) {
        Drain drain;
        for (std::int32_t level = 1; level <= rowCount; ++level) {
            if (tryCollect(level, BattlePassRewardType::Free)) {
                drain.Free.push_back(level);
            }
            if (tryCollect(level, BattlePassRewardType::Premium)) {
                drain.Prem.push_back(level);
            }
            if (tryCollect(level, BattlePassRewardType::Premium2)) {
                drain.Prem2.push_back(level);
            }
        }
        return drain;
    }
};

}

#pragma once

#include "engine/reflect/Asset.h"
#include "meta/menu/INotificationCondition.h"
#include "meta/rewards/IReward.h"

#include <string>
#include <vector>

namespace game {

class FeatureConfig;
class GachaRewardGeneratorConfig;
class GachaUI;

class IPrice;
class MetaResourceConfig;
class MetaResourceSafeConfig;

/// The chest types of the gacha, the ways to open each, and its screen.
class GachaConfig final : public Asset {
public:
    /// The analytics names of one chest type.
    struct Analytics {
        std::string LevelUp;    ///< The event sent when the chest type levels up.
        std::string OpenChest;  ///< The prefix of the economy id of an opening.
    };

    /// One way to open a chest type: for a price, or for safes, several at a time.
    struct Item {
        bool SkipIfCantBuy = false;
        Ref<IPrice> Price;  ///< None: the item spends safes.
        Ref<IReward> Reward;
        Ref<MetaResourceSafeConfig> Resource;  ///< The safe of an item without price.
        int32_t MaxResource = 1;               ///< Most safes opened at once.
    };

    /// One chest type.
    struct GachaData {
        /// The level rewards from a reward level on.
        struct RewardsFromLevel {
            int32_t Level = 0;
            std::vector<Ref<IReward>> Rewards;
        };

        std::string Id;
        GachaConfig::Analytics Analytics;
        Ref<FeatureConfig> Feature;  ///< None: always open.
        Ref<GachaRewardGeneratorConfig> Generator;
        std::vector<int32_t> AmountForReward;  ///< Points of reward level n at n - 1; the last repeats.
        std::vector<RewardsFromLevel> RewardByLevel;
        std::vector<GachaConfig::Item> Items;
        bool UseOpenMore = false;
        std::string NotEnoughOfferId;  ///< Empty: no offer is marked.
        std::vector<Ref<MetaResourceConfig>> NotEnoughResource;
        int32_t NotEnoughLessThen = 0;
        Ref<NotificationConditions::INotificationCondition> MainScreenNotification;
        Ref<NotificationConditions::INotificationCondition> MainScreenAdsNotification;

        /// Draws that finish the chest level; -1 without a generator.
        int32_t GetAmountByLevel(int32_t level) const;
        /// Points that pay reward level `level`.
        int32_t GetAmountByRewardLevel(int32_t level) const;
        /// The level reward that the record's RewardLevel pays; none when there is none.
        Ref<IReward> GetReward(int32_t rewardLevel) const;
        /// The reward of the first entry, at index level modulo its size, as a safe; none otherwise.
        const MetaResourceSafeConfig* SafeOfRewardLevel(int32_t level) const;
    };

    int32_t NotificationsFromLevel = 0;
    std::vector<GachaData> Gachas;
    Handle<GachaUI> UI;

    /// None when no chest type has the id.
    const GachaData* Find(const std::string& id) const;
};

/// A badge condition of chest types: the held counts of its resources add up to at least MinAmount.
class EnoughResourcesNotification final : public NotificationConditions::INotificationCondition {
public:
    std::vector<Ref<MetaResourceConfig>> Resources;
    int32_t MinAmount = 0;

    bool IsMet() override;
};

}

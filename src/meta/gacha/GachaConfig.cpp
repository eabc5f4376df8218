/*
 * Turns the gacha settings into answers about one chest type: how many draws finish a level, how
 * many points a level reward costs and which reward that is. A chest type with a generator takes
 * its numbers from the generator and from AmountForReward, one without from the safe among its
 * first level rewards. Nothing here changes the player's progress; the badge condition merely
 * reads what the current player holds.
 */
#include "meta/gacha/GachaConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/gacha/GachaRewardGeneratorConfig.h"
#include "meta/gacha/GachaUI.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/IPrice.h"

#include <algorithm>

namespace game {

DESCRIBE(GachaConfig::Analytics) {
    FIELD(LevelUp).Optional();
    FIELD(OpenChest).Optional();
}

DESCRIBE(GachaConfig::Item) {
    FIELD(SkipIfCantBuy).Optional();
    FIELD(Price).Optional();
    FIELD(Reward);
    FIELD(Resource).Optional();
    FIELD(MaxResource).Optional();
}

DESCRIBE(GachaConfig::GachaData::RewardsFromLevel) {
    FIELD(Level);
    FIELD(Rewards);
}

DESCRIBE(GachaConfig::GachaData) {
    FIELD(Id);
    FIELD(Analytics).Optional();
    FIELD(Feature).Optional();
    FIELD(Generator).Optional();
    FIELD(AmountForReward).Optional();
    FIELD(RewardByLevel).Optional();
    FIELD(Items);
    FIELD(UseOpenMore).Optional();
    FIELD(NotEnoughOfferId).Optional();
    FIELD(NotEnoughResource).Optional();
    FIELD(NotEnoughLessThen).Optional();
    FIELD(MainScreenNotification).Optional();
    FIELD(MainScreenAdsNotification).Optional();
}

DESCRIBE(GachaConfig, Asset) {
    FIELD(NotificationsFromLevel).Optional();
    FIELD(Gachas);
    FIELD(UI).Optional();
}

DESCRIBE(EnoughResourcesNotification, NotificationConditions::INotificationCondition) {
    FIELD(Resources).Optional();
    FIELD(MinAmount).Optional();
}

namespace {

/// The remainder counted from the end for a negative index, as a list index.
size_t WrappedIndex(int32_t index, size_t size) {
    // The size must not be 0, since the remainder divides by it; both callers turn an empty list
    // away first. With 4 rewards, index 5 gives 1 and index -1 gives -1 + 4 = 3.
    const int32_t count = static_cast<int32_t>(size);
    return static_cast<size_t>(((index % count) + count) % count);
}

}

int32_t GachaConfig::GachaData::GetAmountByLevel(int32_t level) const {
    return Generator ? Generator->GetAmountByLevel(level) : -1;
}

int32_t GachaConfig::GachaData::GetAmountByRewardLevel(int32_t level) const {
    if (Generator) {
        if (AmountForReward.empty()) {
            return 0;
        }
        // Levels count from 1 and the list from 0. With {10, 20, 30}, level 2 costs 20, level 9 is
        // clamped to 30 and level 0 to 10.
        const int32_t last = static_cast<int32_t>(AmountForReward.size()) - 1;
        return AmountForReward[static_cast<size_t>(std::clamp(level - 1, 0, last))];
    }
    const MetaResourceSafeConfig* safe = SafeOfRewardLevel(level);
    return safe ? safe->PointsForCollect : 0;
}

const MetaResourceSafeConfig* GachaConfig::GachaData::SafeOfRewardLevel(int32_t level) const {
    if (RewardByLevel.empty() || RewardByLevel.front().Rewards.empty()) {
        return nullptr;
    }
    const std::vector<Ref<IReward>>& rewards = RewardByLevel.front().Rewards;
    const auto* resource = dynamic_cast<const ResourceReward*>(rewards[WrappedIndex(level, rewards.size())].Get());
    return resource ? dynamic_cast<const MetaResourceSafeConfig*>(resource->Config().Get()) : nullptr;
}

Ref<IReward> GachaConfig::GachaData::GetReward(int32_t rewardLevel) const {
    const RewardsFromLevel* chosen = nullptr;
    // The last entry that fits wins, so the entries must stand in ascending Level order. With
    // entries at 1, 5 and 10, reward level 7 uses the one at 5. The index is the reward level
    // itself, not its distance from 5: three rewards there give 7 % 3 = 1, the second.
    for (const RewardsFromLevel& entry : RewardByLevel) {
        if (entry.Level <= rewardLevel) {
            chosen = &entry;
        }
    }
    if (!chosen || chosen->Rewards.empty()) {
        return nullptr;
    }
    return chosen->Rewards[WrappedIndex(rewardLevel, chosen->Rewards.size())];
}

const GachaConfig::GachaData* GachaConfig::Find(const std::string& id) const {
    const auto found = std::ranges::find_if(Gachas, [&](const GachaData& gacha) { return gacha.Id == id; });
    return found == Gachas.end() ? nullptr : &*found;
}

bool EnoughResourcesNotification::IsMet() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return false;
    }
    // Summed in 64 bits so that several large counts do not overflow. A resource listed twice
    // counts twice, and an empty list holds 0, which still meets a MinAmount of 0.
    int64_t held = 0;
    for (const Ref<MetaResourceConfig>& resource : Resources) {
        held += profile->Resources().GetResourceCount(resource.Get());
    }
    return held >= MinAmount;
}

}

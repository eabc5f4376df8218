/*
 * Turns the campaign's configuration tables into the rewards of a level and the drops of its
 * regular enemies. Two lookups feed the rest: CapOf finds the row whose range covers the level,
 * and CustomOf finds a row for exactly that level. Level rewards need a cap to exist but take
 * their contents from the gold and the custom row, boss chests read the cap alone, and drops
 * prefer a custom override to the cap.
 */
#include "meta/rewards/generators/LevelsRewardConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/rewards/RewardsList.h"
#include "meta/rewards/RewardsListGenerator.h"
#include "meta/rewards/generators/RewardChestConfig.h"
#include "meta/rewards/kinds/ChestReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"

#include <algorithm>

namespace game {

DESCRIBE(LevelsRewardConfig::RewardsByLevelCap) {
    FIELD(Level);
    FIELD(BossChest).Optional();
    FIELD(UnitDrop).Optional();
}

DESCRIBE(LevelsRewardConfig::CustomLevelRewards) {
    FIELD(Level);
    FIELD(OverrideGold);
    FIELD(Gold);
    FIELD(OverrideRewards);
    FIELD(Rewards).Optional();
    FIELD(AddRewards).Optional();
    FIELD(OverrideUnitDropRewards);
    FIELD(UnitDropRewards).Optional();
}

DESCRIBE(LevelsRewardConfig::EventCoinByLevelType) {
    FIELD_AS("LevelType", Type);
    FIELD(Amount);
}

DESCRIBE(LevelsRewardConfig, SpreadsheetConfigAsset) {
    FIELD(LoseGoldRewardPenaltyCoeffitient);
    FIELD(GoldForLevelInPatrolMinutes);
    FIELD(BossChest).Optional();
    FIELD(Rewards);
    FIELD(CustomRewards);
    FIELD(EventCoinRewards);
}

namespace {

bool HasRewards(const Ref<RewardsList>& list) {
    return list && !list->Rewards.empty();
}

RewardList CopiesOf(const RewardList& rewards) {
    RewardList copies;
    for (const Ref<IReward>& reward : rewards) {
        // Callers get their own objects, so merging or changing a reward later does not alter the
        // configuration. Entries must not be null.
        copies.push_back(reward->Copy());
    }
    return copies;
}

}

LevelsRewardConfig::LevelsRewardConfig()
    : EventCoinRewards({{LevelType::Common, 1},
                        {LevelType::Hard, 2},
                        {LevelType::ExtremelyHard, 4},
                        {LevelType::Boss, 1},
                        {LevelType::Bonus, 1},
                        {LevelType::Lore, 1}}) {}

const LevelsRewardConfig::RewardsByLevelCap* LevelsRewardConfig::CapOf(int32_t level) const {
    const RewardsByLevelCap* cap = nullptr;
    for (const RewardsByLevelCap& entry : Rewards) {
        // The loop runs on, so the last matching row wins, which is why the rows must stand in
        // rising Level. With caps at 1, 10 and 20, level 15 gets the cap at 10 and level 0 gets
        // none.
        if (entry.Level <= level) {
            cap = &entry;
        }
    }
    return cap;
}

const LevelsRewardConfig::CustomLevelRewards* LevelsRewardConfig::CustomOf(int32_t level) const {
    const CustomLevelRewards* custom = nullptr;
    for (const CustomLevelRewards& entry : CustomRewards) {
        // When two rows name the same level, the later one wins.
        if (entry.Level == level) {
            custom = &entry;
        }
    }
    return custom;
}

int32_t LevelsRewardConfig::LevelGold() const {
    // The setting is in minutes and the converter takes hours, so 90 becomes 1.5. The lower bound
    // of 1 keeps a level from paying no gold when the converted amount is 0.
    return std::max(1, GoldIdleHoursToAmountConverter::AmountFromHours(GoldForLevelInPatrolMinutes / 60.0f));
}

RewardList LevelsRewardConfig::GetRewards(int32_t level) const {
    // The cap serves only as a gate here and its contents are not read. A custom row for a level
    // below the first cap therefore has no effect.
    if (!CapOf(level)) {
        return {};
    }
    int32_t gold = LevelGold();
    const RewardsList* extra = nullptr;
    if (const CustomLevelRewards* custom = CustomOf(level)) {
        if (custom->OverrideGold) {
            // Taken as it stands, without the minimum of 1 that LevelGold applies, so a 0 here
            // gives a gold reward of 0.
            gold = custom->Gold;
        }
        if (custom->OverrideRewards) {
            extra = custom->Rewards.Get();
        }
        if (HasRewards(custom->AddRewards)) {
            extra = custom->AddRewards.Get();
        }
    }
    RewardList rewards{New<GoldReward>(gold)};
    if (extra) {
        const RewardList copies = CopiesOf(extra->Rewards);
        rewards.insert(rewards.end(), copies.begin(), copies.end());
    }
    return rewards;
}

Ref<IReward> LevelsRewardConfig::GetLevelReward(int32_t level) const {
    const RewardsByLevelCap* cap = CapOf(level);
    if (!cap || !HasRewards(cap->BossChest)) {
        return nullptr;
    }
    // The cap's list only decides whether there is a chest. The reward itself is built from the
    // chest configuration shared by all levels, and the cap's contents are given out by
    // GetBossChestReward.
    return New<ChestReward>(BossChest, 1);
}

std::optional<RewardList> LevelsRewardConfig::GetBossChestReward(int32_t level) const {
    const RewardsByLevelCap* cap = CapOf(level);
    if (!cap || !HasRewards(cap->BossChest)) {
        return std::nullopt;
    }
    return CopiesOf(cap->BossChest->Rewards);
}

int32_t LevelsRewardConfig::GetEventCoinAmount(LevelType type) const {
    for (const EventCoinByLevelType& entry : EventCoinRewards) {
        if (entry.Type == type) {
            return entry.Amount;
        }
    }
    return 0;
}

std::optional<RewardList> LevelsRewardConfig::GetRewardsForRegularEnemiesDrop(int32_t level) const {
    RewardList drops;
    const CustomLevelRewards* custom = CustomOf(level);
    if (custom && custom->OverrideUnitDropRewards) {
        // An override without a list gives no drops rather than falling back to the cap, so it can
        // switch drops off for one level.
        drops = custom->UnitDropRewards ? custom->UnitDropRewards->Split() : RewardList();
    } else {
        const RewardsByLevelCap* cap = CapOf(level);
        if (!cap || !cap->UnitDrop) {
            return std::nullopt;
        }
        // The generator's result is put into a temporary list only to reach Split().
        RewardsList rolled;
        rolled.Rewards = cap->UnitDrop->Rewards();
        drops = rolled.Split();
    }
    int64_t total = 0;
    for (const Ref<IReward>& drop : drops) {
        total += drop->AmountDrop();
    }
    // Catches both an empty list and one whose drops all have an amount of 0.
    if (total == 0) {
        return std::nullopt;
    }
    SystemRandom random(engine::Random::NextSeed());
    CollectionExtensions::Shuffle(drops, Handle<IRandom>(&random));
    return drops;
}

}

/*
 * Rolls an upgradable chest and turns the result into rewards. GachaChestReward::Add makes the
 * upgrade attempts through the config, then asks it for the contents of the rarity reached. The
 * config filters that rarity's pool by campaign level, draws weighted drops from it and grants
 * each one. The config itself is not changed by an opening; the outcome is stored on the reward
 * object.
 */
#include "meta/gacha/GachaChestConfig.h"

#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/menu/OpenChestUIBase.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <algorithm>

namespace game {

DESCRIBE(GachaChestConfig::RarityUpgradeChance) {
    FIELD(Rarity);
    FIELD(Chance);
}

DESCRIBE(GachaChestConfig::WeightedReward) {
    FIELD(Reward);
    FIELD(Weight).Optional();
    FIELD(MinLevel).Optional();
}

DESCRIBE(GachaChestConfig::RarityRewardPool) {
    FIELD(Rarity);
    FIELD(DropCount).Optional();
    FIELD(Drops);
}

DESCRIBE(GachaChestConfig, Asset) {
    FIELD(TapCount).Optional();
    FIELD(MinRarity).Optional();
    FIELD(MaxRarity).Optional();
    FIELD(StarIcon).Optional();
    FIELD(UpgradeChances).Optional();
    FIELD(RewardPools).Optional();
    FIELD(Icon);
    FIELD(OpenChestUI).Optional();
}

DESCRIBE(GachaChestReward, IReward) {
    FIELD(Config);
    FIELD(StartRarity).Optional();
    FIELD_AS("Amount", ChestAmount).Optional();
}

DESCRIBE(RewardGenerators::GachaChest, IRewardGenerator) {
    FIELD(Config);
    FIELD(StartRarity).Optional();
}

// The first entry for a rarity wins, so a duplicate further down the list has no effect.
float GachaChestConfig::GetUpgradeChance(game::Rarity currentRarity) const {
    const auto found = std::ranges::find_if(
        UpgradeChances, [&](const RarityUpgradeChance& entry) { return entry.Rarity == currentRarity; });
    return found == UpgradeChances.end() ? 0.0f : found->Chance;
}

bool GachaChestConfig::TryUpgradeRarity(game::Rarity currentRarity) const {
    const float chance = GetUpgradeChance(currentRarity);
    if (chance <= 0) {
        return false;
    }
    const float roll = engine::Random::Value();
    // The comparison is strict: a chance of 0.3 succeeds on a roll of 0.29 and fails on 0.3. At
    // MaxRarity the attempt fails whatever the roll.
    return chance > roll && static_cast<int>(currentRarity) < static_cast<int>(MaxRarity);
}

// The pointer leads into RewardPools, so it is valid only while that list is unchanged.
const GachaChestConfig::RarityRewardPool* GachaChestConfig::GetRewardPool(game::Rarity rarity) const {
    const auto found =
        std::ranges::find_if(RewardPools, [&](const RarityRewardPool& pool) { return pool.Rarity == rarity; });
    return found == RewardPools.end() ? nullptr : &*found;
}

RewardList GachaChestConfig::GenerateRewards(game::Rarity finalRarity, PlayerProfile& profile) const {
    const RarityRewardPool* pool = GetRewardPool(finalRarity);
    if (!pool) {
        return {};
    }
    // A level below 0 is read as 0, so drops with the default MinLevel stay available.
    const int32_t level = std::max(profile.MainChain().Level(), 0);
    ProbabilityByRange<Ref<IReward>> table;
    for (const WeightedReward& drop : pool->Drops) {
        // At level 5, drops with MinLevel 0 and 3 enter the table and one with 8 does not. The
        // weights therefore compete only among the unlocked drops.
        if (drop.MinLevel <= level) {
            table.Add(drop.Reward, drop.Weight);
        }
    }
    RewardList contents;
    if (table.Count() == 0) {
        return contents;
    }
    for (int32_t i = 0; i < pool->DropCount; ++i) {
        const Ref<SystemRandom> random = New<SystemRandom>();
        const Ref<IReward> picked = table.Get(Handle<IRandom>(random));
        if (picked) {
            // Copied because granting writes state into a reward, as Add does here; the config's
            // own object has to stay as it was, and a drop picked twice needs two objects.
            contents.push_back(picked->Copy());
        }
    }
    return contents;
}

RewardList GachaChestConfig::GenerateAndCollectRewards(game::Rarity finalRarity, PlayerProfile& profile,
                                                       const std::string& source) const {
    RewardList result;
    for (const Ref<IReward>& reward : GenerateRewards(finalRarity, profile)) {
        // A drop that is itself an upgradable chest is opened by this call, and its contents take
        // its place in the result.
        const FollowUpRewards followUps = reward->Add(profile, source);
        if (followUps) {
            result.insert(result.end(), followUps->begin(), followUps->end());
        } else {
            result.push_back(reward);
        }
    }
    return result;
}

int GachaChestReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::GachaChest);
}

std::string GachaChestReward::Caption() const {
    return Config ? Localized(Config->AssetName()) : std::string();
}

std::string GachaChestReward::Description() const {
    // The text key is the asset name with a suffix: an asset "BigChest" looks up
    // "BigChestDescription". Renaming the asset changes both text keys.
    return Config ? Localized(std::string(Config->AssetName()) + "Description") : std::string();
}

Ref<IReward> GachaChestReward::WithAmount(int amount) const {
    const Ref<GachaChestReward> copy = Cast<GachaChestReward>(Copy());
    copy->ChestAmount = amount;
    return copy;
}

Ref<Sprite> GachaChestReward::Icon() const {
    return Config ? Config->Icon : nullptr;
}

Ref<Sprite> GachaChestReward::IconBack() const {
    return RewardVisuals::RarityBackground(StartRarity);
}

// Counts rarity steps from MinRarity, which is one star. With MinRarity numbered 2 and MaxRarity
// 6, a start of 4 gives 4 - 2 + 1 = 3 stars and a start of 7 is held at 5. A start below the
// minimum, or no config, gives 1.
int GachaChestReward::StarsUI() const {
    if (!Config || static_cast<int>(StartRarity) < static_cast<int>(Config->MinRarity)) {
        return 1;
    }
    const int top = std::min(static_cast<int>(StartRarity), static_cast<int>(Config->MaxRarity));
    return top - static_cast<int>(Config->MinRarity) + 1;
}

Ref<Sprite> GachaChestReward::StarIconUI() const {
    return Config ? Config->StarIcon : nullptr;
}

// IsResolved, FinalRarity and Source are left at their defaults, so the copy of an opened chest is
// an unopened one. A new field that describes the chest has to be added here, as WithAmount relies
// on this too.
Ref<IReward> GachaChestReward::Copy() const {
    const Ref<GachaChestReward> copy = New<GachaChestReward>();
    copy->Config = Config;
    copy->StartRarity = StartRarity;
    copy->ChestAmount = ChestAmount;
    return copy;
}

FollowUpRewards GachaChestReward::Add(PlayerProfile& profile, const std::string& source) {
    Source = source;
    if (!Config) {
        IsResolved = true;
        FinalRarity = StartRarity;
        return RewardList{};
    }
    game::Rarity rarity = StartRarity;
    for (int32_t tap = 0; tap < Config->TapCount; ++tap) {
        // Each attempt uses the chance of the rarity reached so far, and a failed one costs only
        // its tap. With 4 taps of which the first and third succeed, the chest ends two steps
        // above its start.
        if (Config->TryUpgradeRarity(rarity)) {
            rarity = static_cast<game::Rarity>(static_cast<int>(rarity) + 1);
        }
    }
    FinalRarity = rarity;
    RewardList result = Config->GenerateAndCollectRewards(rarity, profile, source);
    IsResolved = true;
    return result;
}

Ref<IReward> RewardGenerators::GachaChest::GetReward(PlayerProfile&) {
    const Ref<GachaChestReward> chest = New<GachaChestReward>();
    chest->Config = Config;
    chest->StartRarity = StartRarity;
    return chest;
}

}

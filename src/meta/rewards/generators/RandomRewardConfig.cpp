/*
 * Draws a reward through an exchangeable generator and chooses the icon and background that stand
 * for the draw. The generators pick evenly, by weight, or by trying rolls in order and handing
 * over to another generator, so they can be nested. Visuals come from the generator when the flag
 * is set and it can show itself, and otherwise from the lists by rarity.
 */
#include "meta/rewards/generators/RandomRewardConfig.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/random/ProbabilityByRange.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/IIdleHoursToAmountConverter.h"

#include <algorithm>

namespace game {

DESCRIBE(RandomRewardConfig, Asset) {
    FIELD(Rarity);
    FIELD(Icons);
    FIELD(Backgrounds);
    FIELD(IconFromReward);
    FIELD(IdleHoursToAmountConverter).Optional();
    FIELD(Reward).Optional();
}

DESCRIBE(RandomRewardConfig::Random, IRewardGenerator) {
    FIELD(Rewards);
}

DESCRIBE(RandomRewardConfig::RandomByWeight::RewardWithWeight) {
    FIELD(Reward).Optional();
    FIELD(Weight);
}

DESCRIBE(RandomRewardConfig::RandomByWeight, IRewardGenerator) {
    FIELD(Rewards);
}

DESCRIBE(RandomRewardConfig::RollReward::RollGenerator) {
    FIELD(Roll).Optional();
    FIELD(OverridePercent).Optional();
    FIELD(ResetRolls);
    FIELD(Generator);
}

DESCRIBE(RandomRewardConfig::RollReward, IRewardGenerator) {
    FIELD(Generators);
}

namespace {

/// The entry at the rarity's value, clamped; none for an empty list.
Ref<Sprite> ByRarity(const std::vector<Ref<Sprite>>& sprites, game::Rarity rarity) {
    // Without this test the upper bound below would be -1, under the lower bound of 0, which
    // std::clamp does not allow.
    if (sprites.empty()) {
        return nullptr;
    }
    const int last = static_cast<int>(sprites.size()) - 1;
    return sprites[std::clamp(static_cast<int>(rarity), 0, last)];
}

}

Ref<IReward> RandomRewardConfig::GetReward(PlayerProfile& profile) const {
    return Reward ? Reward->GetReward(profile) : nullptr;
}

const IIconUIData* RandomRewardConfig::GeneratorIcon() const {
    // The cast gives null for a missing generator as well as for one that shows no icon, so both
    // cases fall back to the lists.
    return IconFromReward ? dynamic_cast<const IIconUIData*>(Reward.Get()) : nullptr;
}

Ref<Sprite> RandomRewardConfig::GetIcon(PlayerProfile&) const {
    if (const IIconUIData* icon = GeneratorIcon()) {
        if (Ref<Sprite> sprite = icon->IconUI()) {
            return sprite;
        }
    }
    return ByRarity(Icons, Rarity);
}

Ref<Sprite> RandomRewardConfig::GetBackground(PlayerProfile&) const {
    if (const IIconUIData* icon = GeneratorIcon()) {
        Ref<Sprite> back = icon->IconBackUI();
        // The generator's background is used only when its icon is too, so that it never ends up
        // behind an icon from the list.
        if (icon->IconUI() && back) {
            return back;
        }
    }
    if (!Backgrounds.empty()) {
        return ByRarity(Backgrounds, Rarity);
    }
    return RewardVisuals::RarityBackground(Rarity);
}

bool RandomRewardConfig::CanUseAmountInIdleHours() const {
    return static_cast<bool>(IdleHoursToAmountConverter);
}

int32_t RandomRewardConfig::GetAmountInIdleHours(float hours) const {
    if (!IdleHoursToAmountConverter) {
        Log::Error("Invalid usage of Idle Hours Conversion. Return 1");
        return 1;
    }
    return IdleHoursToAmountConverter->GetAmountFromHours(hours);
}

Ref<IReward> RandomRewardConfig::Random::GetReward(PlayerProfile&) {
    return CollectionExtensions::GetRandom(Rewards);
}

Ref<IReward> RandomRewardConfig::RandomByWeight::GetReward(PlayerProfile&) {
    ProbabilityByRange<int> table;
    for (int index = 0; index < static_cast<int>(Rewards.size()); ++index) {
        // The table holds indices rather than rewards, so an entry without a reward, or the same
        // reward listed twice, keeps its own weight.
        table.Add(index, Rewards[index].Weight);
    }
    if (table.Count() == 0) {
        return nullptr;
    }
    SystemRandom random(engine::Random::NextSeed());
    return Rewards[table.Get(Handle<IRandom>(&random))].Reward;
}

Ref<IReward> RandomRewardConfig::RollReward::GetReward(PlayerProfile& context) {
    for (RollGenerator& entry : Generators) {
        // Entries are tried in order and those after the chosen one are not rolled. An entry
        // without a roll ends the search, so it belongs last, as the fallback.
        const bool chosen = !entry.Roll || entry.Roll->TryRoll(context, entry.OverridePercent.Get(), true);
        if (!chosen) {
            continue;
        }
        // Resetting comes before the generator runs, so a nested generator that uses the same
        // rolls meets them already reset.
        for (const Ref<RollConfig>& roll : entry.ResetRolls) {
            roll->Reset(context);
        }
        // The result is final even when it is null; later entries are not tried in its place.
        return entry.Generator->GetReward(context);
    }
    return nullptr;
}

}

/*
 * Rolls configured chances into a new list of reward copies. Each config first raises its base
 * chance by the arena feature and the evolve bonus, then turns the result into a number of copies;
 * the generator joins these and sorts them for display. Battle and player are read at the time of
 * the roll, so the same configs can have different odds from one call to the next.
 */
#include "meta/rewards/RewardsListGenerator.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/ArenaConfig.h"
#include "battle/runtime/core/Battle.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/heroes/EvolveBonusConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/RewardsSortComparer.h"

#include <algorithm>
#include <ranges>

namespace game {

DESCRIBE(RewardsListGenerator::RewardGeneratorConfig) {
    FIELD(Reward).Optional();
    FIELD(Chance);
    FIELD(Value).Optional();
    FIELD(EvolveBonus).Optional();
    FIELD(ApplyArenaFeatureAddChance);
    FIELD(ArenaFeatureAddChance);
}

DESCRIBE(RewardsListGenerator) {
    FIELD(Configs);
    type.Shorthand("Configs");
}

namespace {

/// The arena feature's value in the running battle; 0 when no battle runs.
float ArenaFeatureValue(ActiveArenaFeatures::Variable variable) {
    const Ref<Battle>& battle = Battle::Active;
    // A gap anywhere in this chain counts as no feature, which leaves the chance unraised.
    if (!battle || !battle->Arena || !battle->Arena->Config || !battle->Arena->Config->Features) {
        return 0.0f;
    }
    return battle->Arena->Config->Features->Get(variable);
}

/// The current player's value of an evolve bonus; 0 without a player.
float EvolveBonusValue(int id) {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? profile->Evolve().GetBonusValue(id) : 0.0f;
}

}

float RewardsListGenerator::RewardGeneratorConfig::RaisedChance() const {
    // A value source, when set, replaces the fixed Chance entirely.
    const float chance = Value ? Value->Get() : Chance;
    float raise = 0.0f;
    if (ApplyArenaFeatureAddChance) {
        raise = chance * ArenaFeatureValue(ArenaFeatureAddChance) / 100.0f;
    }
    if (EvolveBonus) {
        const float bonus = EvolveBonusValue(EvolveBonus->Id);
        // Both raises work on the base chance and do not compound. Base 0.5 with a feature value
        // of 20 gains 0.1; a bonus of 10 then adds 0.05 if relative, or 0.1 if flat, for 0.65 or
        // 0.7 in total.
        raise += EvolveBonus->ApplyAsRelativePercent ? chance * bonus / 100.0f : bonus / 100.0f;
    }
    return chance + raise;
}

RewardList RewardsListGenerator::RewardGeneratorConfig::Get() const {
    RewardList copies;
    if (!Reward) {
        return copies;
    }
    float chance = RaisedChance();
    // Each whole unit of chance is a certain copy, and the rest is one draw: 2.3 gives two copies
    // and about a 30% chance of a third.
    while (chance >= 1.0f) {
        copies.push_back(Reward->Copy());
        chance -= 1.0f;
    }
    // The test above 0 is needed because a draw of exactly 0 would pass the <= even at chance 0.
    if (chance > 0.0f && engine::Random::Value() <= chance) {
        copies.push_back(Reward->Copy());
    }
    return copies;
}

RewardList RewardsListGenerator::Rewards() const {
    RewardList rolled;
    for (const Ref<RewardGeneratorConfig>& config : Configs) {
        RewardList copies = config->Get();
        rolled.insert(rolled.end(), copies.begin(), copies.end());
    }
    // Must come before the sort, whose comparison dereferences both rewards.
    std::erase_if(rolled, [](const Ref<IReward>& reward) { return !reward; });
    const RewardsSortComparer comparer;
    // Stable, so rewards that compare equal keep the order of their configs.
    std::ranges::stable_sort(rolled, [&](const Ref<IReward>& x, const Ref<IReward>& y) { return comparer(*x, *y); });
    return rolled;
}

void RewardsListGenerator::Load(std::string_view cell) {
    Configs.clear();
    for (const auto token : cell | std::views::split(' ')) {
        const std::string_view text(token.begin(), token.end());
        if (text.empty()) {
            continue;
        }
        if (std::ranges::count(text, ':') != 1) {
            RewardsLog::Error("Failed parse cell [" + std::string(cell) + "] for [" + std::string(text) + "]");
        }
    }
}

}

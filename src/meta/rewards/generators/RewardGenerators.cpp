/*
 * Yields rewards from configured generators, either by drawing an amount from a range or by
 * choosing among other generators. The range generators build a fresh reward for each request and
 * share a separate, cached preview that supplies their icon and texts. The composite ones pass the
 * same profile down to the generators they hold, so they can be nested. Rewards come from the
 * profile passed in, while a blueprint's preview reads the current player's, because the icon
 * queries carry no profile.
 */
#include "meta/rewards/generators/RewardGenerators.h"

#include "core/extensions/StringExtensions.h"
#include "core/random/SystemRandom.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/heroes/EquipmentClass.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/rewards/generators/LevelsRewardConfig.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "meta/rewards/kinds/GoldReward.h"
#include "meta/rewards/kinds/RandomRewards.h"
#include "meta/rewards/kinds/ResourceReward.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/MetaResourceBlueprintConfig.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"

namespace game {

// The shorthand names the field that a bare value fills, so the reward can be written without an
// enclosing object.
DESCRIBE(RewardGenerators::Concrete, IRewardGenerator) {
    FIELD(Reward);
    type.Shorthand("Reward");
}

DESCRIBE(RewardGenerators::Blueprint, IRewardGenerator) {
    FIELD(Count);
    FIELD(InIdleHours);
    FIELD(Gold);
}

DESCRIBE(RewardGenerators::Resource, IRewardGenerator) {
    FIELD(Reward);
    FIELD(Count);
}

DESCRIBE(RewardGenerators::Gems, IRewardGenerator) {
    FIELD(Count);
    type.Shorthand("Count");
}

DESCRIBE(RewardGenerators::Gold, IRewardGenerator) {
    FIELD(Count);
    FIELD(InIdleHours);
}

DESCRIBE(RewardGenerators::Boss::RewardsOnLevel) {
    FIELD(Level);
    FIELD(Condition).Optional();
    FIELD(Rewards);
}

DESCRIBE(RewardGenerators::Boss, IRewardGenerator) {
    FIELD(ByLevel);
}

DESCRIBE(RewardGenerators::ListByProbability::Probability) {
    FIELD(Percent);
    FIELD(Generator);
}

DESCRIBE(RewardGenerators::ListByProbability, IRewardGenerator) {
    FIELD(Generators);
    FIELD(OnlyOne);
}

DESCRIBE(RewardGenerators::WithAchievement, IRewardGenerator) {
    FIELD(Achievement);
    FIELD(Generator);
}

DESCRIBE(RewardGenerators::ListByCondition::Probability) {
    FIELD(Condition).Optional();
    FIELD(Generator);
}

DESCRIBE(RewardGenerators::ListByCondition, IRewardGenerator) {
    FIELD(Generators);
    FIELD(Default).Optional();
}

namespace RewardGenerators {
namespace {

/// The equipment classes a blueprint may be of: every one but the ranged weapon.
constexpr int BlueprintClassCount = 5;

/// The main campaign's level that is played next.
int32_t MainCampaignLevel(PlayerProfile& profile) {
    return profile.MainChain().Level();
}

/// The boss chest of the level caps of the main campaign's configuration; none without them.
RewardList LevelCapsBossChest(PlayerProfile& profile, int32_t level) {
    const Ref<MainChainConfig>& chain = profile.MainChain().Config();
    if (!chain || !chain->Rewards) {
        return {};
    }
    return chain->Rewards->GetBossChestReward(level).value_or(RewardList());
}

Ref<MetaResourceConfig> BlueprintOf(PlayerProfile& profile, EquipmentClass type) {
    return profile.Resources().Config()->GetBlueprint(type);
}

Ref<IReward> MakeGems(int amount) {
    auto gems = New<GemsReward>();
    gems->SetAmount(amount);
    return gems;
}

}

const IReward& RangePreview::Preview() const {
    // Built on demand because making a preview can need the current player's configuration, which
    // need not exist when the asset loads. Once kept, it does not follow later changes to the
    // generator's fields.
    if (!_preview) {
        _preview = MakePreview();
    }
    return *_preview;
}

Ref<Sprite> RangePreview::IconUI() const {
    return Preview().IconUI();
}

Ref<Sprite> RangePreview::IconBackUI() const {
    return Preview().IconBackUI();
}

game::Rarity RangePreview::RarityUI() const {
    return Preview().RarityUI();
}

std::string RangePreview::CaptionUI() const {
    return Preview().CaptionUI();
}

std::string RangePreview::DescriptionUI() const {
    return Preview().DescriptionUI();
}

std::string RangePreview::AmountUI() const {
    // Reads the range directly, not the cached preview, whose own amount is only a placeholder.
    const auto [min, max] = RangeShown();
    return StringExtensions::ToCurrenyString(min) + "-" + StringExtensions::ToCurrenyString(max);
}

Ref<IReward> Blueprint::GetReward(PlayerProfile& context) {
    // None selects the gold blueprint: with Gold set, the type stays None and GetBlueprint is
    // asked for that.
    EquipmentClass type = EquipmentClass::None;
    if (!Gold) {
        SystemRandom random(engine::Random::NextSeed());
        // The drawn number is cast straight to the enum, so the permitted classes must hold the
        // lowest values, starting from 0. Reordering EquipmentClass or adding to it changes what
        // can be drawn here.
        type = static_cast<EquipmentClass>(random.NextInt(0, BlueprintClassCount));
    }
    auto reward = New<ResourceReward>(BlueprintOf(context, type), Count.GetRandom());
    // The reward gets the raw count together with the flag, so turning hours into an amount is
    // left to the reward, unlike in Gold, where the generator converts.
    reward->SetInIdleHours(InIdleHours);
    return reward;
}

Ref<IReward> Blueprint::MakePreview() const {
    PlayerProfile& profile = *IGetCurrentPlayer::Profile();
    if (Gold) {
        return New<ResourceReward>(BlueprintOf(profile, EquipmentClass::None), 0.0f);
    }
    auto random = New<RandomReward>();
    // The class is unknown until the draw, so the preview shows the random blueprint entry instead
    // of one particular class.
    random->Random = profile.Resources().Config()->RandomBlueprint;
    return random;
}

Ref<IReward> Resource::GetReward(PlayerProfile&) {
    return New<ResourceReward>(Reward, static_cast<float>(Count.GetRandom()));
}

Ref<IReward> Resource::MakePreview() const {
    return New<ResourceReward>(Reward, 0.0f);
}

std::pair<float, float> Resource::RangeShown() const {
    return {static_cast<float>(Count.Min), static_cast<float>(Count.Max)};
}

Ref<IReward> Gems::GetReward(PlayerProfile&) {
    return MakeGems(Count.GetRandom());
}

Ref<IReward> Gems::MakePreview() const {
    // The preview carries the top of the range, but AmountUI prints the range itself and never
    // asks the preview for its amount.
    return MakeGems(Count.Max);
}

std::pair<float, float> Gems::RangeShown() const {
    return {static_cast<float>(Count.Min), static_cast<float>(Count.Max)};
}

Ref<IReward> Gold::GetReward(PlayerProfile&) {
    const float hours = Count.GetRandom();
    auto gold = New<GoldReward>();
    // Count is read as hours or as gold depending on InIdleHours. A draw of 2 gives two hours'
    // worth of idle gold with the flag set, and 2 gold without it.
    gold->SetAmount(InIdleHours ? GoldIdleHoursToAmountConverter::AmountFromHours(hours) : Math::ToInt(hours));
    return gold;
}

Ref<IReward> Gold::MakePreview() const {
    auto gold = New<GoldReward>();
    gold->SetAmount(Math::ToInt(Count.Max));
    return gold;
}

RewardList Boss::GetRewards(PlayerProfile& context) {
    const int32_t level = MainCampaignLevel(context);
    for (const RewardsOnLevel& entry : ByLevel) {
        if (entry.Level != level) {
            continue;
        }
        if (QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return entry.Rewards;
        }
        // Only the first entry for the level is considered. If its condition is not met, later
        // entries for the same level are passed over and the level caps' chest is used.
        break;
    }
    // The campaign has moved on when a won level's chest opens, so the level just won is the one before.
    return LevelCapsBossChest(context, level - 1);
}

// Each entry gets its own draw, so the percentages need not add up to 100 and several entries can
// succeed together. With OnlyOne the order matters: for two entries at 50, the second is reached
// only when the first fails, which gives it 25 percent overall.
RewardList ListByProbability::GetRewards(PlayerProfile& context) {
    RewardList collected;
    for (const Probability& entry : Generators) {
        const float draw = engine::Random::Value();
        // An entry at 25 succeeds on a draw of 0.2, since 25 > 20, and fails on 0.25. The strict
        // comparison keeps an entry at 0 from ever succeeding.
        if (!(entry.Percent > draw * 100)) {
            continue;
        }
        RewardList rewards = entry.Generator->GetRewards(context);
        // A success ends the search even if its generator returned an empty list.
        if (OnlyOne) {
            return rewards;
        }
        collected.insert(collected.end(), rewards.begin(), rewards.end());
    }
    return collected;
}

std::optional<IRewardGenerator::Probabilities> ListByProbability::GetRewardProbabilities() const {
    Probabilities chances;
    for (const Probability& entry : Generators) {
        // Generators without an icon, such as nested lists, are left out. The result can therefore
        // be an empty list, but it is never nullopt.
        if (Ref<IIconUIData> icon = Cast<IIconUIData>(entry.Generator.Get())) {
            chances.emplace_back(icon, entry.Percent);
        }
    }
    return chances;
}

// The report comes before the generator runs and does not depend on its result, so a request that
// yields no reward is still recorded.
Ref<IReward> WithAchievement::GetReward(PlayerProfile& context) {
    Report(context);
    return Generator->GetReward(context);
}

RewardList WithAchievement::GetRewards(PlayerProfile& context) {
    Report(context);
    return Generator->GetRewards(context);
}

void WithAchievement::Report(PlayerProfile& context) const {
    // Without an achievement the wrapper just forwards to its generator.
    if (Achievement) {
        context.Achievements().ProcessData(*Achievement, 1);
    }
}

std::optional<IRewardGenerator::Probabilities> WithAchievement::GetRewardProbabilities() const {
    return Generator->GetRewardProbabilities();
}

// Entries are tested in their configured order, so specific conditions must stand before broad
// ones. An entry without a condition counts as met and hides everything after it.
IRewardGenerator* ListByCondition::FirstMet() const {
    for (const Probability& entry : Generators) {
        if (QuestConditionChecker::IsMetSafe(entry.Condition.Get())) {
            return entry.Generator.Get();
        }
    }
    return nullptr;
}

Ref<IReward> ListByCondition::GetReward(PlayerProfile& context) {
    if (IRewardGenerator* generator = FirstMet()) {
        return generator->GetReward(context);
    }
    return Default ? Default->GetReward(context) : nullptr;
}

RewardList ListByCondition::GetRewards(PlayerProfile& context) {
    IRewardGenerator* generator = FirstMet();
    // The chosen generator may itself return an empty list; the search does not go on to the next
    // entry.
    return generator ? generator->GetRewards(context) : RewardList();
}

}

}

/*
 * Grants rewards drawn from a table at the moment of the grant. Add asks the virtual Amount() for
 * the number of draws, collects them, and then validates, merges and grants them in that order.
 * The two kinds differ in where that number comes from: a stored count or idle hours for one, a
 * value getter for the other. Captions, rarity and icons describe the table, not the rewards it
 * will give.
 */
#include "meta/rewards/kinds/RandomRewards.h"

#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsExtension.h"
#include "meta/rewards/RewardsLog.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/generators/RandomRewardConfig.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

namespace game {

DESCRIBE(RandomRewardBase::Collected, Conditions::RewardCollected::ICondition) {
    FIELD(Config);
}

DESCRIBE(RandomRewardBase, IReward) {
    FIELD(Random).Optional();
}

Ref<Sprite> RandomRewardBase::Collected::Icon() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The icon depends on the profile, so there is none before a profile exists.
    return profile ? Config->GetIcon(*profile) : nullptr;
}

bool RandomRewardBase::Collected::IsMet(const IDroppedReward& reward) {
    const auto* random = dynamic_cast<const RandomRewardBase*>(&reward);
    // The test compares the draw table, whatever the kind of random reward and whatever it draws
    // later.
    return random && random->Random == Config;
}

DESCRIBE(RandomReward, RandomRewardBase) {
    FIELD_AS("Amount", _amount);
    FIELD_AS("InIdleHours", _inIdleHours);
    FIELD_AS("Hours", _hours);
}

DESCRIBE(RandomRewardWithCustomValue, RandomRewardBase) {
    FIELD_AS("Value", _value);
}

// What both random kinds share.

int RandomRewardBase::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::RandomReward);
}

std::string RandomRewardBase::Caption() const {
    // The table's asset name is itself the caption's text key, and the description's key is that
    // name with "Description" added. Renaming the asset therefore needs new texts.
    return Localized(Random->AssetName());
}

std::string RandomRewardBase::Description() const {
    return Localized(std::string(Random->AssetName()) + "Description");
}

game::Rarity RandomRewardBase::Rarity() const {
    return Random->Rarity;
}

Ref<Sprite> RandomRewardBase::Icon() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return profile ? Random->GetIcon(*profile) : nullptr;
}

std::string RandomRewardBase::AmountUI() const {
    return std::to_string(Amount());
}

FollowUpRewards RandomRewardBase::Add(PlayerProfile& profile, const std::string& source) {
    // This must come before Amount(), because a reward in idle hours reads the table to count its
    // draws.
    if (!Random) {
        RewardsLog::Error("RandomRewardBase not set RandomRewardConfig");
        return RewardList{};
    }
    RewardList drawn;
    // The count is read once, so it stays fixed while the draws run. Zero or less draws nothing.
    const int draws = Amount();
    for (int draw = 0; draw < draws; ++draw) {
        if (Ref<IReward> reward = Random->GetReward(profile)) {
            drawn.push_back(std::move(reward));
        } else {
            // A failed draw is logged and not repeated, so 5 draws with one failure give 4
            // rewards.
            RewardsLog::Error("RandomRewardBase empty reward " + std::string(Random->AssetName()));
        }
    }
    // Validation sees the separate draws, before merging joins those of the same kind.
    RewardsExtension::Validate(drawn, profile, source);
    RewardList merged = RewardsExtension::Merge(drawn);
    for (const Ref<IReward>& reward : merged) {
        reward->Add(profile, source);
    }
    return merged;
}

void RandomRewardBase::CheckContent() const {
    if (Random) {
        TextTables::RequireKey(Random->AssetName());
        TextTables::RequireKey(std::string(Random->AssetName()) + "Description");
    }
}

// A number of draws.

int RandomReward::GetAmount() const {
    return _inIdleHours ? Random->GetAmountInIdleHours(_hours) : _amount;
}

Ref<IReward> RandomReward::WithAmount(int amount) const {
    Ref<RandomReward> copy = New<RandomReward>(*this);
    copy->_amount = amount;
    // Without clearing this, GetAmount would keep converting _hours and ignore the new amount.
    copy->_inIdleHours = false;
    return copy;
}

Ref<Sprite> RandomReward::IconBack() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The table's background may depend on the profile; without one the rarity's background stands
    // in.
    return profile ? Random->GetBackground(*profile) : RewardVisuals::RarityBackground(Random->Rarity);
}

Ref<IReward> RandomReward::Copy() const {
    return New<RandomReward>(*this);
}

// A configured number of draws.

RandomRewardWithCustomValue::RandomRewardWithCustomValue() : _value(New<ValueGetters::Value>(1.0f)) {}

int RandomRewardWithCustomValue::Amount() const {
    // The getter is asked on each call, so the result follows the value it gives at that time.
    return Math::ToInt(_value->Get());
}

Ref<IReward> RandomRewardWithCustomValue::WithAmount(int amount) const {
    Ref<RandomRewardWithCustomValue> copy = New<RandomRewardWithCustomValue>(*this);
    // The copy first shares the getter with this reward. Replacing it, instead of changing it,
    // leaves this reward's value alone.
    copy->_value = New<ValueGetters::Value>(static_cast<float>(amount));
    return copy;
}

Ref<Sprite> RandomRewardWithCustomValue::IconBack() const {
    return RewardVisuals::RarityBackground(Random->Rarity);
}

Ref<IReward> RandomRewardWithCustomValue::Copy() const {
    return New<RandomRewardWithCustomValue>(*this);
}

}

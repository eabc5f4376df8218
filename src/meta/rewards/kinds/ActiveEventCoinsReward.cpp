/*
 * Stands in for the coin reward of whichever event is active, resolving it anew at each request.
 * Names and icons come from the current player's event, while Add uses the profile being granted.
 * When no event offers a reward, a single gem takes its place.
 */
#include "meta/rewards/kinds/ActiveEventCoinsReward.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/kinds/GemsReward.h"

namespace game {

DESCRIBE(ActiveEventCoinsReward, IReward) {
    FIELD(_amount);
    type.Shorthand("Amount");
}

Ref<IReward> ActiveEventCoinsReward::Reward() const {
    if (const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile()) {
        return RewardOf(*profile);
    }
    return New<GemsReward>(1);
}

Ref<IReward> ActiveEventCoinsReward::RewardOf(PlayerProfile& profile) {
    // The first provider that returns a reward wins, so with several active events the order of
    // the profile's components decides.
    for (Provider* provider : profile.GetComponents<Provider>()) {
        if (Ref<IReward> reward = provider->Reward()) {
            return reward;
        }
    }
    return New<GemsReward>(1);
}

std::string ActiveEventCoinsReward::Id() const {
    return Reward()->Id();
}

std::string ActiveEventCoinsReward::Caption() const {
    return Reward()->Caption();
}

std::string ActiveEventCoinsReward::Description() const {
    return Reward()->Description();
}

Ref<IReward> ActiveEventCoinsReward::WithAmount(int amount) const {
    // Works on a copy, so the configured reward keeps its own amount.
    Ref<ActiveEventCoinsReward> copy = New<ActiveEventCoinsReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> ActiveEventCoinsReward::Icon() const {
    return Reward()->Icon();
}

Ref<Sprite> ActiveEventCoinsReward::IconBack() const {
    return Reward()->IconBack();
}

Ref<ResourceFlyEffectConfig> ActiveEventCoinsReward::FlyConfig() const {
    return Reward()->FlyConfig();
}

std::string ActiveEventCoinsReward::AmountUI() const {
    return std::to_string(_amount);
}

FollowUpRewards ActiveEventCoinsReward::Add(PlayerProfile& profile, const std::string& source) {
    // The granted profile's own events decide, as the current player may be another one.
    const Ref<IReward> reward = RewardOf(profile);
    // The resolved reward is one unit, so an amount of 3 adds it three times, and 0 or less adds
    // nothing.
    for (int repetition = 0; repetition < _amount; ++repetition) {
        reward->Add(profile, source);
    }
    return std::nullopt;
}

Ref<IReward> ActiveEventCoinsReward::Copy() const {
    return New<ActiveEventCoinsReward>(*this);
}

}

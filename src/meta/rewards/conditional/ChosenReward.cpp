/*
 * Forwards reward slots to whatever GetReward returns, resolving it afresh on every call and
 * keeping no result here. A subclass that needs a stable answer must freeze the choice inside
 * GetReward.
 */
#include "meta/rewards/conditional/ChosenReward.h"

namespace game {

std::string ChosenReward::Id() const {
    return GetReward().Id();
}

std::string ChosenReward::Caption() const {
    return GetReward().Caption();
}

std::string ChosenReward::Description() const {
    return GetReward().Description();
}

int ChosenReward::Amount() const {
    return GetReward().Amount();
}

Ref<IReward> ChosenReward::WithAmount(int amount) const {
    return GetReward().WithAmount(amount);
}

game::Rarity ChosenReward::Rarity() const {
    return GetReward().Rarity();
}

Ref<Sprite> ChosenReward::Icon() const {
    return GetReward().Icon();
}

Ref<Sprite> ChosenReward::IconBack() const {
    return GetReward().IconBack();
}

// The choice is made again here, so a grant can differ from what an earlier Icon call showed.
FollowUpRewards ChosenReward::Add(PlayerProfile& profile, const std::string& source) {
    return GetReward().Add(profile, source);
}

Ref<IReward> ChosenReward::Copy() const {
    return GetReward().Copy();
}

}

/*
 * Grants, merges and shows an amount of gems. Add hands the amount and the grant's source to the
 * profile's resources, and Merge folds another gem reward into this one. The pictures come from
 * RewardVisuals and the texts from the localisation, so the amount is the only field the class
 * adds.
 */
#include "meta/rewards/kinds/GemsReward.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(GemsReward, IReward) {
    FIELD(_amount);
    type.Shorthand("Amount");
}

int GemsReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Gems);
}

std::string GemsReward::Caption() const {
    return Localized("Gems");
}

std::string GemsReward::Description() const {
    return Localized("GemsDescription");
}

Ref<IReward> GemsReward::WithAmount(int amount) const {
    return New<GemsReward>(amount);
}

Ref<Sprite> GemsReward::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GemsIcon);
}

Ref<Sprite> GemsReward::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GemsBack);
}

Ref<ResourceFlyEffectConfig> GemsReward::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Gems);
}

std::string GemsReward::AmountUI() const {
    // Zero and negative amounts give an empty text, while 1500 reads "1500".
    return _amount < 1 ? std::string() : std::to_string(_amount);
}

FollowUpRewards GemsReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Resources().AddGems(_amount, source);
    return std::nullopt;
}

bool GemsReward::Merge(const IReward& other) {
    const auto* gems = dynamic_cast<const GemsReward*>(&other);
    if (!gems) {
        return false;
    }
    // 30 merged with 20 makes this one 50 and leaves the other at 20, so granting both afterwards
    // would count the 20 twice.
    _amount = SaturatingArithmetic::Add(_amount, gems->_amount);
    return true;
}

Ref<IReward> GemsReward::Copy() const {
    return New<GemsReward>(*this);
}

}

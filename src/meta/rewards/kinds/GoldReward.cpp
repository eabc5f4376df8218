/*
 * Grants and shows gold whose amount is either a stored number or converted from idle hours. The
 * flag _inIdleHours decides which one counts, and Amount resolves it: Add credits its result, and
 * Merge reads it for both sides. WithAmount and Merge leave their result in the plain form.
 */
#include "meta/rewards/kinds/GoldReward.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/RewardsSortComparer.h"
#include "meta/rewards/kinds/RewardVisuals.h"
#include "meta/rewards/resources/GoldIdleHoursToAmountConverter.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/rewards/resources/SaturatingArithmetic.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(GoldReward, IReward) {
    FIELD(_amount);
    FIELD(_inIdleHours);
    FIELD(_idleHours);
    type.Shorthand("Amount");
}

int GoldReward::SortingOrder() const {
    return SortKey(RewardsSortComparer::Order::Gold);
}

std::string GoldReward::Caption() const {
    return Localized("Gold");
}

std::string GoldReward::Description() const {
    return Localized("GoldDescription");
}

int GoldReward::Amount() const {
    return _inIdleHours ? GoldIdleHoursToAmountConverter::AmountFromHours(_idleHours) : _amount;
}

void GoldReward::SetInIdleHours(float hours) {
    // _amount keeps its value: ConfiguredAmount still returns it while Amount follows the hours.
    _idleHours = hours;
    _inIdleHours = true;
}

Ref<IReward> GoldReward::WithAmount(int amount) const {
    Ref<GoldReward> copy = New<GoldReward>(*this);
    copy->_amount = amount;
    // Otherwise a copy of a reward in hours would go on answering with the hours' gold and ignore
    // the new amount.
    copy->_inIdleHours = false;
    return copy;
}

Ref<Sprite> GoldReward::Icon() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GoldIcon);
}

Ref<Sprite> GoldReward::IconBack() const {
    return RewardVisuals::Get(RewardVisuals::Picture::GoldBack);
}

Ref<ResourceFlyEffectConfig> GoldReward::FlyConfig() const {
    return RewardVisuals::Get(RewardVisuals::Fly::Gold);
}

FollowUpRewards GoldReward::Add(PlayerProfile& profile, const std::string& source) {
    profile.Resources().AddGold(Amount(), source);
    return std::nullopt;
}

bool GoldReward::Merge(const IReward& other) {
    const auto* gold = dynamic_cast<const GoldReward*>(&other);
    if (!gold) {
        return false;
    }
    if (_inIdleHours) {
        // Amount needs the flag still set to convert the hours, so the flag drops afterwards. With
        // hours worth 300 gold and another reward of 50, _amount becomes 300 and then 350.
        _amount = Amount();
        _inIdleHours = false;
    }
    _amount = SaturatingArithmetic::Add(_amount, gold->Amount());
    return true;
}

Ref<IReward> GoldReward::Copy() const {
    return New<GoldReward>(*this);
}

}

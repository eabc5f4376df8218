#include "meta/rewards/kinds/ClanGiftReward.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(ClanGiftReward, IReward) {
    FIELD(_tier);
    FIELD(_amount);
}

std::string ClanGiftReward::Caption() const {
    return Localized("clan_gift.reward.caption");
}

std::string ClanGiftReward::Description() const {
    return Localized("clan_gift.reward.description");
}

Ref<IReward> ClanGiftReward::WithAmount(int amount) const {
    Ref<ClanGiftReward> copy = New<ClanGiftReward>(*this);
    copy->_amount = amount;
    return copy;
}

Ref<Sprite> ClanGiftReward::Icon() const {
    // TODO(feature): the icon of the clan gift settings' last purchase-reward tier at most Tier.
    return nullptr;
}

Ref<Sprite> ClanGiftReward::IconBack() const {
    // TODO(feature): the back of the clan gift settings' last purchase-reward tier at most Tier.
    return nullptr;
}

std::string ClanGiftReward::AmountUI() const {
    return std::to_string(_amount);
}

FollowUpRewards ClanGiftReward::Add(PlayerProfile&, const std::string&) {
    return std::nullopt;
}

Ref<IReward> ClanGiftReward::Copy() const {
    return New<ClanGiftReward>(*this);
}

}

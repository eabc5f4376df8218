/*
 * Pairs a gift tier, which selects the picture, with an amount that is only displayed. Both are
 * plain values, so copies are independent of each other.
 */
#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// Shows a clan gift of some tier in reward lists; granting it changes nothing.
class ClanGiftReward final : public IReward {
public:
    ClanGiftReward() = default;
    // Leaves the amount at 1; another amount comes from WithAmount or from described data.
    explicit ClanGiftReward(int tier) : _tier(tier) {}

    std::string Id() const override { return "ClanGift"; }
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    int Tier() const { return _tier; }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    std::string AmountUI() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    // Looked up in the clan settings whenever a picture is asked for.
    int _tier = 0;
    int _amount = 1;
};

}

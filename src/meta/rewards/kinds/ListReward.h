#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// A bundle shown as one item that grants every reward it holds.
class ListReward final : public IReward {
public:
    RewardList Rewards;

    std::string Id() const override { return "ListReward"; }
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return 1; }
    /// Only 1 is taken; another amount is logged and ignored.
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override { return _rarity; }
    Ref<Sprite> Icon() const override { return _icon; }
    Ref<Sprite> IconBack() const override;
    /// Validates and grants every content in order; the result holds each content's follow-ups or the content.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// Waits for every content that asks the player first, and then calls onCompleted once.
    bool OnBeforePurchase(std::function<void()> onCompleted) override;
    /// Holds a list of its own, with the same reward objects.
    Ref<IReward> Copy() const override;

    /// Its caption and description have texts.
    void CheckContent() const;

private:
    DESCRIBED;

    std::string _caption;      ///< A text key.
    std::string _description;  ///< A text key.
    game::Rarity _rarity = game::Rarity::Common;
    Ref<Sprite> _icon;
};

}

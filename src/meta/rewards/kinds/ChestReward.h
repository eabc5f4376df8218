#pragma once

#include "meta/rewards/IReward.h"

namespace game {

class RewardChestConfig;

/// A number of reward chests of one kind; granting opens them and grants what they hold.
class ChestReward final : public IChestReward {
public:
    ChestReward() = default;
    ChestReward(Ref<RewardChestConfig> chest, int amount);

    const Ref<RewardChestConfig>& Chest() const { return _chest; }

    std::string Id() const override { return "ChestReward"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    /// In plain digits, also below 1.
    std::string AmountUI() const override;
    Handle<OpenChestAnimationUI> OpenChestAnimation() const override;
    /// Opens the chests and grants their contents; the result holds what each content turned into.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// With chests of the same kind.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

    /// Its chest's caption and description have texts.
    void CheckContent() const;

private:
    DESCRIBED;

    Ref<RewardChestConfig> _chest;
    int _amount = 1;
};

}

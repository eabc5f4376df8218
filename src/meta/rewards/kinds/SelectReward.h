#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// A choice of one reward among several, which the player makes before a purchase. The choice is kept on the device
/// under SelectRewardKey until a grant uses it up; rewards that share a key share the choice.
class SelectReward final : public IReward {
public:
    RewardList Rewards;
    std::string SelectRewardKey = GenerateId();

    /// "SelectReward_" and a fresh GUID.
    static std::string GenerateId();

    /// The chosen position; -1 while none is chosen.
    int Index() const;
    /// The chosen reward, or none.
    Ref<IReward> Reward() const;
    /// Keeps the position of that reward, -1 when it is not one of the choices.
    void OnSelectReward(const Ref<IReward>& reward);

    std::string Id() const override { return "SelectReward"; }
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override;
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;
    /// Grants the choice, or the first reward when none was made, and uses the choice up.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// Opens the choice popup unless a choice is made.
    bool OnBeforePurchase(std::function<void()> onCompleted) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;
};

}

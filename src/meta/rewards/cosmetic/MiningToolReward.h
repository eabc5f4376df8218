#pragma once

#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/cosmetic/MiningToolType.h"

namespace game {

/// A number of tools of one kind for the mining game.
class MiningToolReward final : public IReward, public IGetCurrentPlayer {
public:
    MiningToolType ToolType = MiningToolType::Shovel;

    /// "MiningShovel", "MiningDrill" or "MiningTnt".
    std::string Id() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    /// In plain digits.
    std::string AmountUI() const override { return std::to_string(_amount); }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    /// Takes in another reward of the same tool.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;

private:
    DESCRIBED;
    int32_t _amount = 0;
};

}

#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// A reward that stands for another one, which the subclass chooses: each slot below answers as the chosen reward
/// does at the moment of the call.
class ChosenReward : public IReward {
public:
    /// The chosen reward; throws when there is none.
    virtual IReward& GetReward() const = 0;

    std::string Id() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override;
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;
};

}

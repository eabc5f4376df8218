#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// The coins of whichever timed event is running; a gem a coin when none is.
class ActiveEventCoinsReward final : public IReward {
public:
    /// A timed event that names its coins while it is active.
    class Provider : public virtual Object {
    public:
        /// None while the event is not active.
        virtual Ref<IReward> Reward() = 0;
    };

    /// The first active event's coins among the current profile's components, else one gem. Resolved at every call.
    Ref<IReward> Reward() const;
    /// The coins of the first running event of that profile; a gem without one.
    static Ref<IReward> RewardOf(PlayerProfile& profile);

    std::string Id() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    std::string AmountUI() const override;
    /// Grants the resolved coins Amount times.
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    int _amount = 1;
};

}

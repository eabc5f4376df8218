#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// Energy for campaign levels: an amount, or unlimited energy for some seconds.
class EnergyReward final : public IReward {
public:
    std::string Id() const override;
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    bool IsInfinity() const { return _isInfinity; }
    /// Seconds of unlimited energy.
    int InfinityTime() const { return _infinityTime; }
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// An unlimited one shows its time left over the icon.
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// Only with another of the same form; adds both the amount and the time.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    bool _isInfinity = false;
    int _amount = 0;
    int _infinityTime = 0;
};

}

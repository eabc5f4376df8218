#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// An amount of gold, written either as a number or as the idle chest's yield of some hours.
class GoldReward final : public IReward {
public:
    GoldReward() = default;
    explicit GoldReward(int amount) : _amount(amount) {}

    std::string Id() const override { return "Gold"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    /// The idle hours' gold when in idle hours, else the configured amount.
    int Amount() const override;
    int GetAmount() const { return Amount(); }
    /// As configured, hours not converted.
    int ConfiguredAmount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    bool InIdleHours() const { return _inIdleHours; }
    void SetInIdleHours(float hours);
    /// A plain amount, never in idle hours.
    Ref<IReward> WithAmount(int amount) const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// Turns this one into a plain amount first, then adds the other's amount; the other stays as it is.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    int _amount = 0;
    bool _inIdleHours = false;
    float _idleHours = 0.0f;
};

}

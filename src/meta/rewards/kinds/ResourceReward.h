#pragma once

#include "meta/rewards/IReward.h"

namespace game {

class MetaResourceConfig;

/// An amount of one meta resource, or some idle hours' worth of it. Validating it holds it to the most that its
/// source may grant.
class ResourceReward final : public IReward {
public:
    ResourceReward() = default;
    ResourceReward(Ref<MetaResourceConfig> config, float amount);

    const Ref<MetaResourceConfig>& Config() const { return _config; }
    bool InIdleHours() const { return _inIdleHours; }
    /// The idle hours' amount when in idle hours and the resource converts them, else Amount cut toward zero.
    int GetAmount() const;
    /// The resource converts idle hours into an amount.
    bool CanUseAmountAsIdleHours() const;

    std::string Id() const override;
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return GetAmount(); }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override;
    Handle<DropBase> DropTemplate() const override;
    float DropScale() const override;
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    /// In plain digits, also below 1.
    std::string AmountUI() const override;
    Handle<Component> InstantiateCustomUI(Transform& parent, ItemIconUI& icon) const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    /// With another of the same resource: both sides cut to whole amounts and added, no longer in idle hours.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;
    /// Lowers the amount to the most that the source may grant, when its category truncates, and reports it.
    void Validate(PlayerProfile& profile, const std::string& source) override;

private:
    DESCRIBED;

    float _amount = 0.0f;
    bool _inIdleHours = false;
    Ref<MetaResourceConfig> _config;
};

}

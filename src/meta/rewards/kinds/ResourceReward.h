#pragma once

#include "battle/behaviours/level/CollectConditions.h"
#include "meta/rewards/IReward.h"

#include <vector>

namespace game {

class MetaResourceConfig;

/// An amount of one meta resource, or some idle hours' worth of it. Validating it holds it to the most that its
/// source may grant.
class ResourceReward final : public IReward {
public:
    /// A battle goal's test that the hero collected one of some resources.
    class Collected final : public Conditions::RewardCollected::ICondition {
    public:
        std::vector<Ref<MetaResourceConfig>> Resources;

        Ref<Sprite> Icon() const override { return _icon; }
        /// The reward is a resource reward of one of Resources.
        bool IsMet(const IDroppedReward& reward) override;

    private:
        DESCRIBED;

        Ref<Sprite> _icon;
    };

    ResourceReward() = default;
    ResourceReward(Ref<MetaResourceConfig> config, float amount);

    const Ref<MetaResourceConfig>& Config() const { return _config; }
    bool InIdleHours() const { return _inIdleHours; }
    /// The amount then counts idle hours, which the resource turns into an amount when granted.
    void SetInIdleHours(bool inIdleHours) { _inIdleHours = inIdleHours; }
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
    /// The resource's own popup, when it has one.
    Handle<IIconUIDataTooltip> Tooltip() const override;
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

/*
 * Holds a number of gems that starts at 0 or at the constructor's value. Add credits it to a
 * profile, while WithAmount and Copy hand out new objects. Of the methods here, only SetAmount and
 * Merge change the stored number.
 */
#pragma once

#include "meta/rewards/IReward.h"

namespace game {

/// An amount of gems. Its amount reads in plain digits, never in the short form.
class GemsReward final : public IReward {
public:
    GemsReward() = default;
    explicit GemsReward(int amount) : _amount(amount) {}

    std::string Id() const override { return "Gems"; }
    int SortingOrder() const override;
    std::string Caption() const override;
    std::string Description() const override;
    int Amount() const override { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    Ref<IReward> WithAmount(int amount) const override;
    game::Rarity Rarity() const override { return game::Rarity::Epic; }
    Ref<Sprite> Icon() const override;
    Ref<Sprite> IconBack() const override;
    Ref<ResourceFlyEffectConfig> FlyConfig() const override;
    std::string AmountUI() const override;
    FollowUpRewards Add(PlayerProfile& profile, const std::string& source) override;
    // False, with nothing changed, when the other is no gem reward.
    bool Merge(const IReward& other) override;
    Ref<IReward> Copy() const override;

private:
    DESCRIBED;

    int _amount = 0;
};

}

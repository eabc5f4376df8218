#pragma once

#include "core/math/MinMax.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

/// A shop item whose reward is drawn anew each day, the same all day long, so that the card shows what it grants.
class RandomByDayShopItemRewardConfig final : public ShopItemConfig {
public:
    /// Always the same reward.
    class ConcreteReward final : public IRewardGenerator {
    public:
        Ref<IReward> Reward;

        Ref<IReward> GetReward(PlayerProfile& profile) override { return Reward; }
    };

    /// Blueprints of a class drawn for the day, worth a number of idle hours drawn too.
    class Blueprint final : public IRewardGenerator {
    public:
        MinMaxInt Count;  ///< Hours, both ends included.

        Ref<IReward> GetReward(PlayerProfile& profile) override;
    };

    /// One equipment item drawn for the day from the whole catalogue.
    class Equip final : public IRewardGenerator {
    public:
        game::Rarity Rarity = game::Rarity::Common;  ///< Not read by the draw.

        Ref<IReward> GetReward(PlayerProfile& profile) override;
    };

    Ref<IRewardGenerator> Reward;

    Ref<IReward> GetReward() override;
};

}

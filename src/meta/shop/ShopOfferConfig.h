#pragma once

#include "core/math/Comparator.h"
#include "engine/scene/SceneObject.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"

namespace game {

class ListReward;

/// A one-time offer of the main shop: shown from the moment it was made available until it is bought.
class ShopOfferConfig final : public ShopItemConfig {
public:
    /// Whether the offer may be made available.
    class ICondition : public virtual Object {
    public:
        virtual bool IsMet(const ShopOfferConfig& offer) const = 0;
    };

    /// Met by the player's main-chain level.
    class ByLevel final : public ICondition {
    public:
        Comparator<int> Level;

        bool IsMet(const ShopOfferConfig& offer) const override;
    };

    std::string Caption;           ///< A text key.
    std::string Description;       ///< A text key.
    Ref<IShopItemPrice> OldPrice;  ///< Optional: shown as the former price.
    int32_t SalePercent = 0;
    RewardList Rewards;
    Ref<ICondition> Condition;  ///< Optional.
    Handle<SceneObject> UI;     ///< Optional: its own shop card.
    Handle<SceneObject> View;   ///< Optional: shown with the offer.

    bool CanShow() const;
    bool IsValid() const override { return CanShow(); }
    bool IsBought() const override;
    Ref<IReward> GetReward() override;
    Handle<SceneObject> GetCustomItemUI() const override { return UI; }
    /// Marks its record bought.
    void CompletePurchase(PriceConsumeType consumeType) override;

private:
    Ref<ListReward> _bundle;
};

}

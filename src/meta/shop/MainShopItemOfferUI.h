#pragma once

#include "meta/shop/MainShopItemUI.h"

namespace game {

class ItemListUI;
class ShopOfferConfig;

/// The card of a one-time shop offer: its caption, description, rewards, former price and saving, and its own view.
class MainShopItemOfferUI final : public MainShopItemUI {
public:
    Handle<Text> Caption;
    Handle<Text> Description;
    Handle<Text> CostOld;  ///< Optional.
    Handle<Text> Sale;
    Handle<ItemListUI> Rewards;
    Handle<Transform> ViewParent;  ///< Optional.
    Handle<SceneObject> View;      ///< The created offer view.

    /// The item when it is a one-time shop offer.
    ShopOfferConfig* Offer() const;
    void RefreshPrice() override;
};

}

#pragma once

#include "meta/shop/MainShopCategoryUI.h"

namespace game {

class BattlepassBuyUI;
class Text;

/// The season pass's block of the main shop: the price of the paid track, with the sale price while the sale runs,
/// and the buy button that opens the pass's purchase popup. It hides while the player owns a paid track.
class BattlePassShopCategoryUI final : public MainShopCategoryUI {
public:
    Handle<game::BattlepassBuyUI> BattlepassBuyUI;
    Handle<Text> Price;
    Handle<Text> PriceSale;
    Handle<SceneObject> SalePanel;
    Handle<SceneObject> Notification;  ///< Optional.

    std::vector<Handle<MainShopItemUI>> Init(MainShopConfig::ICategory& category) override;
    void Refresh() override;
    void OnBuy();

private:
    void RefreshPrices();
};

}

#pragma once

#include "meta/shop/MainShopCategoryUI.h"

namespace game {

class Button;
class ItemListUI;
class Text;

/// The first-purchase block: the gift for a first real-money purchase and the time left to make it; once a purchase
/// was made the gift is claimed here.
class FirstPurchaseShopCategoryUI final : public MainShopCategoryUI {
public:
    Handle<ItemListUI> Rewards;
    Handle<Text> TimerText;
    Handle<game::Button> ClaimButton;
    Handle<SceneObject> Notification;
    Handle<SceneObject> NoClaimPanel;

    std::vector<Handle<MainShopItemUI>> Init(MainShopConfig::ICategory& category) override;
    void Refresh() override;
    /// Opens the shop on its gems.
    void OnGoToShop();
    void OnClaim();
};

}

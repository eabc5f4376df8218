/*
 * Maps each shop to the index of its button in the bar and turns the bar through that map. The map
 * is built at creation, which also selects the main shop; each enabling then looks at the badges
 * and may move the selection. Both paths go through SelectShop, which leaves the bar as it is for
 * a shop that has no entry.
 */
#include "meta/shop/ShopTabs.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/ShowNotificationUI.h"
#include "meta/powerfund/PowerFundUI.h"
#include "meta/shop/MainShopScreen.h"
#include "meta/shop/ShopsTabButton.h"
#include "meta/vip/VipShopUI.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

DESCRIBE(ShopTabs, Component) {
    FIELD(TabBar);
    FIELD(MainShopUI);
    FIELD(VipShopUI).Optional();
    FIELD(PowerFundUI).Optional();
}

void ShopTabs::WhenCreated() {
    Tabs.clear();
    TabBarIndexesByType.clear();
    for (const Handle<ShopsTabButton>& tab : TabBar->GetComponentsInChildren<ShopsTabButton>()) {
        Tabs.push_back(tab);
        MapTab(*tab);
    }
    SelectShop(ShopType::Main);
}

// A tab whose button the bar lacks opens nothing; of two tabs of one shop, the first keeps it.
void ShopTabs::MapTab(const ShopsTabButton& tab) {
    const std::string& name = tab.GetSceneObject().Name();
    const int index = TabBar->FindButtonIndex(tab.Button);
    if (index < 0) {
        Log::Error("The shop tab " + name + " has no button in its bar");
        return;
    }
    // try_emplace keeps an existing entry and returns false in second, which is how a repeated
    // shop is noticed.
    if (!TabBarIndexesByType.try_emplace(tab.ShopType, index).second) {
        Log::Error("The shop tab " + name + " opens a shop that another tab opens already");
    }
}

void ShopTabs::WhenEnabled() {
    TrySelectShopWithNotification();
}

void ShopTabs::SelectShop(ShopType type) {
    const auto found = TabBarIndexesByType.find(type);
    if (found != TabBarIndexesByType.end()) {
        TabBar->Select(found->second, false);
    }
}

void ShopTabs::TrySelectShopWithNotification() {
    Handle<ShopsTabButton> withAds;
    for (const Handle<ShopsTabButton>& tab : Tabs) {
        if (!tab || !tab->NotificationUI) {
            continue;
        }
        if (tab->NotificationUI->NeedShowGeneralNotification()) {
            SelectShop(tab->ShopType);
            return;
        }
        // The first ads badge is only remembered, because a general badge further along still
        // wins: with ads on the first tab and a general badge on the third, the third is selected.
        if (!withAds && tab->NotificationUI->NeedShowAdsNotification()) {
            withAds = tab;
        }
    }
    if (withAds) {
        SelectShop(withAds->ShopType);
    }
}

}

#include "meta/shop/ShopTabs.h"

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

namespace {

Handle<ShopTabs>& ShownTabs() {
    static Handle<ShopTabs> shown;
    return shown;
}

}

Handle<ShopTabs> ShopTabs::Shown() {
    return ShownTabs();
}

void ShopTabs::WhenCreated() {
    Tabs.clear();
    TabBarIndexesByType.clear();
    for (const Handle<ShopsTabButton>& tab : TabBar->GetComponentsInChildren<ShopsTabButton>()) {
        Tabs.push_back(tab);
        const int index = TabBar->FindButtonIndex(tab->Button);
        if (index >= 0) {
            TabBarIndexesByType[tab->ShopType] = index;
        }
    }
    SelectShop(ShopType::Main);
}

void ShopTabs::WhenEnabled() {
    ShownTabs() = Handle<ShopTabs>(this);
    TrySelectShopWithNotification();
}

void ShopTabs::WhenDisabled() {
    if (ShownTabs().Get() == this) {
        ShownTabs() = nullptr;
    }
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
        if (!withAds && tab->NotificationUI->NeedShowAdsNotification()) {
            withAds = tab;
        }
    }
    if (withAds) {
        SelectShop(withAds->ShopType);
    }
}

}

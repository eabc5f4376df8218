// The window router's door to one card of the VIP shop.
#include "core/routines/RoutineHelper.h"
#include "meta/menu/UI.h"
#include "meta/shop/ShopTabs.h"
#include "meta/shop/ShopType.h"
#include "meta/vip/VipShopUI.h"

namespace game {

void UI::OpenVipShopWithCard(int levelIndex) {
    OpenShop(ShopType::Vip);
    // The cards take their places in the layout first.
    RoutineHelper::InvokeWithFrameDelay([levelIndex] {
        const Handle<ShopTabs> tabs = UI::GetShopTabs();
        if (tabs && tabs->VipShopUI) {
            tabs->VipShopUI->ScrollToLevel(levelIndex);
        }
    });
}

}

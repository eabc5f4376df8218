// The window router's door to the main shop's categories.
#include "core/routines/RoutineHelper.h"
#include "meta/menu/UI.h"
#include "meta/shop/CategoryType.h"
#include "meta/shop/MainShopScreen.h"

namespace game {

void UI::OpenMainShop(CategoryType category) {
    OpenShopTab();
    // The blocks take their places in the layout first.
    RoutineHelper::InvokeWithFrameDelay([category] {
        if (const Handle<MainShopScreen> screen = MainShopScreen::Shown()) {
            screen->ScrollToCategory(category, 0);
        }
    });
}

}

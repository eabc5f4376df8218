/*
 * Binds a tab's shop, button and optional badge to content, and describes the shop types by name.
 */
#include "meta/shop/ShopsTabButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ShowNotificationUI.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE_ENUM(ShopType, Main, Vip, PowerFund);

DESCRIBE(ShopsTabButton, Component) {
    FIELD(ShopType);
    FIELD(Button);
    FIELD(NotificationUI).Optional();
}

}

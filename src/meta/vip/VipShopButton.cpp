/*
 * Opens the VIP shop popup and sets the button's badge from the VIP component's notification
 * state. Without a profile or VIP config, the popup stays closed and the badge is off.
 */
#include "meta/vip/VipShopButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/vip/VipComponent.h"
#include "meta/vip/VipShopUI.h"

namespace game {

DESCRIBE(VipShopButton, RefreshableUI) {
    FIELD(Popup);
    FIELD(Notification).Optional();
    METHOD(Open);
}

void VipShopButton::Open() {
    if (!HasProfile() || !Profile().Vip().Config()) {
        return;
    }
    UI::ShowPopup(Popup);
}

void VipShopButton::Refresh() {
    if (!Notification) {
        return;
    }
    Notification->SetActive(HasProfile() && Profile().Vip().Config() && Profile().Vip().ShowNotification());
}

}

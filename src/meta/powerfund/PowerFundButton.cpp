/*
 * Opens the power fund popup and switches the button's badge, doing neither without a profile and
 * a fund config.
 */
#include "meta/powerfund/PowerFundButton.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/powerfund/PowerFundUI.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(PowerFundButton, RefreshableUI) {
    FIELD(Popup);
    FIELD(Notification).Optional();
    METHOD(Open);
}

void PowerFundButton::Open() {
    if (HasProfile() && Profile().PowerFund().Config()) {
        UI::ShowPopup(Popup);
    }
}

void PowerFundButton::Refresh() {
    if (Notification) {
        // The checks run left to right, so the fund is not asked before its config is known to
        // exist.
        Notification->SetActive(HasProfile() && Profile().PowerFund().Config() &&
                                Profile().PowerFund().ShowNotification());
    }
}

}

#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class VipShopUI;

/// The VIP button of the shop tab: opens the VIP shop, with a badge while a gift, a daily reward or a sale waits.
class VipShopButton final : public RefreshableUI {
public:
    Handle<VipShopUI> Popup;
    Handle<SceneObject> Notification;  ///< Optional.

    void Open();
    void Refresh() override;

private:
    void WhenStarted() override { Refresh(); }
};

}

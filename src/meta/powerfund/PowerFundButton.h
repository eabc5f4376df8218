#pragma once

#include "meta/menu/RefreshableUI.h"

namespace game {

class PowerFundUI;

/// The power-fund button of the shop tab: opens the power fund, with a badge while a gift or a paid task waits.
class PowerFundButton final : public RefreshableUI {
public:
    Handle<PowerFundUI> Popup;
    Handle<SceneObject> Notification;  ///< Optional.

    void Open();
    void Refresh() override;

private:
    void WhenStarted() override { Refresh(); }
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <vector>

namespace game {

class Button;
class EnergyComponent;
class ItemIconUI;
class Text;

/// The energy purchase popup: button i sells energy pack i of the energy configuration, for gems or for an ad, as many
/// times a day as the pack allows. It redraws after every purchase.
class BuyEnergyPopup final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    struct ButtonInfo {
        Handle<game::Button> Button;
        int EnabledSkin = 0;
        int DisabledSkin = 0;  ///< When it equals EnabledSkin, the button stops taking taps at 0 chances.
        Handle<ItemIconUI> Icon;
        Handle<Text> Price;
        Handle<Text> Chances;
        Handle<SceneObject> Notification;
    };

    std::vector<ButtonInfo> Buttons;

    /// Redraws every button.
    void Refresh();
    void Close() override;

    /// Seconds from now to the next midnight of the trusted clock's local day.
    static int SecondsToNextDay();

private:
    void WhenCreated() override;
    void RefreshButton(ButtonInfo& info, int packIndex);
    void OnPackTap(int packIndex);
    /// Asks for the rewarded ad that pays the pack, with the no-ads message when none can be shown.
    void WatchAdForPack(int packIndex);
    void BuyPack(int packIndex);
    static void BuyPack(EnergyComponent& energy, int packIndex);
};

}

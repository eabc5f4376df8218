/*
 * Keeps an energy readout current by polling: every frame calls Refresh, which compares the
 * profile's energy with the figures drawn last and touches the widgets only where they differ.
 * Nothing is drawn until a profile exists. A tap goes straight to the energy component, which is
 * asked for its purchase popup.
 */
#include "meta/energy/EnergyCounterUI.h"

#include "engine/reflect/Describe.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EnergyCounterUI, Component) {
    FIELD(Amount);
    FIELD(Timer);
    FIELD(Notification).Optional();
    FIELD(NotificationAds).Optional();
    FIELD(Button).Optional();
}

void EnergyCounterUI::WhenStarted() {
    if (Button) {
        Button->onClick().Add(this, &EnergyCounterUI::OnTap);
    }
    Refresh();
}

void EnergyCounterUI::EachFrame() {
    Refresh();
}

void EnergyCounterUI::Refresh() {
    if (!HasProfile()) {
        return;
    }
    EnergyComponent& energy = Profile().Energy();
    const int amount = energy.GetAmount();
    const int cap = energy.GetMaxEnergy();
    const int remain = amount < cap ? energy.GetRemainTime() : 0;
    // The shown figures start at -1, so a first amount of 0 still counts as a change. The marks
    // are read again only here, together with these figures.
    if (amount != _shownAmount || cap != _shownCap) {
        _shownAmount = amount;
        _shownCap = cap;
        Amount->SetText(Format("{0}/{1}", amount, cap));
        ShowNotifications();
    }
    // A full bar gives remain 0, which differs from the initial -1, so the first pass hides the
    // timer too.
    if (remain != _shownRemain) {
        _shownRemain = remain;
        Timer->GetSceneObject().SetActive(remain > 0);
        Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
}

/// The free pack's mark wins; the ads mark shows only without it.
void EnergyCounterUI::ShowNotifications() {
    const EnergyComponent& energy = Profile().Energy();
    const bool free = energy.NeedShowNotification(false);
    if (Notification) {
        Notification->SetActive(free);
    }
    if (NotificationAds) {
        NotificationAds->SetActive(!free && energy.NeedShowNotification(true));
    }
}

void EnergyCounterUI::OnTap() {
    Profile().Energy().ShowBuyPopup();
}

}

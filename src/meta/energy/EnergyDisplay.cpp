/*
 * Shows energy in one of two modes, chosen anew at each UpdateValue: a countdown of unlimited
 * energy, or the amount with the wait for the next point. WhenStarted draws once and starts a
 * routine that repeats UpdateValue about once a second. The marks are left out of that loop and
 * change only when Refresh is called. Both modes write to the same Timer, so ShowInfinity runs
 * first and its result decides whether the ordinary figures are drawn.
 */
#include "meta/energy/EnergyDisplay.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EnergyDisplay, RefreshableUI) {
    FIELD(ValueField);
    FIELD(Timer);
    FIELD(TimerBack);
    FIELD(Infinity).Optional();
    FIELD(BuyButton);
    FIELD(Notification);
    FIELD(NotificationAds);
    METHOD(OnBuyEnergy);
}

namespace {

constexpr int SecondsInMinute = 60;
constexpr int MinutesInHour = 60;

}

void EnergyDisplay::WhenStarted() {
    // Drawn at once, since the routine waits a second before its first update.
    UpdateValue();
    BuyButton->onClick().Add(this, &EnergyDisplay::OnBuyEnergy);
    StartRoutine(UpdateEachSecond(this));
}

Routine EnergyDisplay::UpdateEachSecond(Handle<EnergyDisplay> display) {
    while (display) {
        co_yield WaitSeconds(1.0f);
        // The display can be destroyed during the wait, so the handle is tested again before use.
        if (display) {
            display->UpdateValue();
        }
    }
}

/// The free pack's mark wins; the ads mark shows only without it.
void EnergyDisplay::Refresh() {
    if (!HasProfile()) {
        return;
    }
    const EnergyComponent& energy = Profile().Energy();
    const bool free = energy.NeedShowNotification(false);
    Notification->SetActive(free);
    NotificationAds->SetActive(!free && energy.NeedShowNotification(true));
    UpdateValue();
}

void EnergyDisplay::UpdateValue() {
    if (!HasProfile()) {
        return;
    }
    const int infinity = Profile().Energy().GetInfinityRemainTime();
    ValueField->GetSceneObject().SetActive(infinity < 1);
    if (ShowInfinity(infinity)) {
        return;
    }
    EnergyComponent& energy = Profile().Energy();
    ValueField->SetText(Format("{0}/{1}", energy.GetAmount(), energy.GetMaxEnergy()));
    ShowRestoring();
}

bool EnergyDisplay::ShowInfinity(int seconds) {
    if (!Infinity) {
        return false;
    }
    // Set before the early return, so the sign also goes out once the unlimited time has run down
    // to 0.
    Infinity->SetActive(seconds > 0);
    if (seconds <= 0) {
        return false;
    }
    TimerBack->SetActive(true);
    Timer->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
    return true;
}

/// The wait shows its minutes within the hour and its seconds; at 0 s the text stays as it was.
void EnergyDisplay::ShowRestoring() {
    EnergyComponent& energy = Profile().Energy();
    const bool restoring = energy.GetAmount() < energy.GetMaxEnergy();
    TimerBack->SetActive(restoring);
    if (!restoring) {
        return;
    }
    const int remain = energy.GetRemainTime();
    if (remain < 1) {
        return;
    }
    // 754 s gives 754 / 60 = 12 minutes and 754 % 60 = 34 seconds, shown as 12:34.
    const int minutes = remain / SecondsInMinute % MinutesInHour;
    const int seconds = remain % SecondsInMinute;
    Timer->SetText(Format("{0:D2}:{1:D2}", minutes, seconds));
}

void EnergyDisplay::OnBuyEnergy() {
    UI::OpenEnergyShop();
}

}

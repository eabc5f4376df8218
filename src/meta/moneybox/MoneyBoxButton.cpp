/*
 * Keeps the main screen's button in step with the money box and removes the whole object once no
 * box is active. Creation brings the box up to date and starts a one-second timer for the time
 * left, while the gem count is redrawn by Refresh.
 */
#include "meta/moneybox/MoneyBoxButton.h"

#include "core/assets/PlayerPrefs.h"
#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/moneybox/MoneyboxComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MoneyBoxButton, RefreshableUI) {
    FIELD(TimerText);
    FIELD(Budge);
    FIELD(GemsIcon).Optional();
    FIELD(BudgeFull).Optional();
    METHOD(OnShow);
}

void MoneyBoxButton::WhenCreated() {
    if (!HasProfile() || !Profile().Moneybox().Config()) {
        Destroy(GetSceneObject());
        return;
    }
    // Has to precede the Activated() test: this call starts a box that is due and moves an expired
    // one to its next level.
    Profile().Moneybox().UpdateMoneyBox();
    if (!Profile().Moneybox().Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    // Called directly once, so the text is filled before the first repeat.
    UpdateTimer();
    CallRepeating(1.0f, 1.0f, &MoneyBoxButton::UpdateTimer);
}

void MoneyBoxButton::UpdateTimer() {
    if (!HasProfile()) {
        return;
    }
    const MoneyboxComponent& box = Profile().Moneybox();
    const int32_t remain = box.GetMoneyBoxRemainTime();
    // Running out removes the button without advancing the box; that happens in UpdateMoneyBox,
    // which this class calls on creation.
    if (!box.Activated() || remain < 1) {
        Destroy(GetSceneObject());
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

void MoneyBoxButton::Refresh() {
    if (!HasProfile() || !Profile().Moneybox().Config()) {
        return;
    }
    const MoneyboxComponent& box = Profile().Moneybox();
    if (!box.Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    const bool full = box.IsMoneyBoxFull();
    Budge->SetText(full ? Localized("money_box_ui.full") : std::to_string(box.Collected()));
    if (GemsIcon) {
        GemsIcon->SetActive(!full);
    }
    if (BudgeFull) {
        BudgeFull->SetActive(full);
    }
}

void MoneyBoxButton::OnShow() {
    PlayerPrefsInt(kShowKey).Set(TimeComponent::DayOfYear(), true);
    UI::OpenMoneyBox();
}

}

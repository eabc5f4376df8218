/*
 * Runs the power fund screen: task rows, waiting gems, buy button and daily gift. Refresh redraws
 * everything from the fund component, on enabling, after popups close and after each payout. Taps
 * on a row come back through CollectTask, which pays from a bought fund and otherwise opens the
 * purchase popup.
 */
#include "meta/powerfund/PowerFundUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/powerfund/PowerFundBuyUI.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/powerfund/PowerFundTaskUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(PowerFundUI, Component) {
    FIELD(TasksContainer);
    FIELD(AccumulatedAmount);
    FIELD(BuyButtonContainer);
    FIELD(BuyButton);
    FIELD(BuyButtonText);
    FIELD(ValueContainer);
    FIELD(ValueAmountText);
    FIELD(GiftContainer);
    FIELD(GiftButton);
    METHOD(Refresh);
}

void PowerFundUI::WhenCreated() {
    // The row pool needs its container before the first Refresh asks it for rows.
    TaskUis.Init(TasksContainer);
    BuyButton->onClick().Add(this, &PowerFundUI::OpenBuyPopup);
    GiftButton->onClick().Add(this, &PowerFundUI::CollectDailyGift);
}

// Shown as a popup of its own, the screen also redraws whenever a popup above it closes.
void PowerFundUI::WhenEnabled() {
    UI::OnPopupsClosed.Add(this, &PowerFundUI::Refresh);
    UI::OnPopupClosed.Add(this, &PowerFundUI::Refresh);
    Refresh();
}

void PowerFundUI::WhenDisabled() {
    UI::OnPopupsClosed.Remove(this, &PowerFundUI::Refresh);
    UI::OnPopupClosed.Remove(this, &PowerFundUI::Refresh);
}

void PowerFundUI::Refresh() {
    if (!HasProfile() || !Profile().PowerFund().Config()) {
        return;
    }
    const PowerFundComponent& fund = Profile().PowerFund();
    const Handle<PowerFundUI> self = this;
    const int32_t count = fund.TaskCount();
    for (int32_t task = 0; task < count; ++task) {
        // Rows keep this callback between redraws, so it tests a handle to the screen before using
        // it.
        TaskUis.Get(task)->SetTo(task, [self](int32_t index) {
            if (self) {
                self->CollectTask(index);
            }
        });
    }
    // Rows left from a longer fund are switched off: going from 5 tasks to 3 hides rows 3 and 4.
    TaskUis.DisableStartsWith(count);
    AccumulatedAmount->SetText(std::to_string(fund.GetAccumulatedGemsAmount()));
    BuyButtonContainer->SetActive(!fund.IsPurchased());
    const PowerFundConfig::FundSettings* settings = fund.GetSettings();
    BuyButtonText->SetText(settings ? Purchaser::GetPrice(settings->PriceTier) : std::string());
    const int32_t value = settings ? settings->ValueAmount : 0;
    ValueContainer->SetActive(value > 0);
    ValueAmountText->SetText(Localized("power_fund_ui.value", value));
    GiftContainer->SetActive(fund.CanCollectDailyGift());
}

void PowerFundUI::OpenBuyPopup() {
    UI::OpenPowerFundBuyPopup();
}

void PowerFundUI::CollectTask(int32_t taskIndex) {
    PowerFundComponent& fund = Profile().PowerFund();
    // The component's CollectTask pays without checking, so this test is what stops an unfinished
    // task or a second tap from being paid.
    if (!fund.IsTaskCompleted(taskIndex) || fund.IsTaskCollected(taskIndex)) {
        return;
    }
    if (!fund.IsPurchased()) {
        OpenBuyPopup();
        return;
    }
    const Ref<ReceivedRewards> received = fund.CollectTask(taskIndex);
    UI::ShowRewards(received.Get());
    // Collecting the last task has already moved to the next fund, so the rows, price and buy
    // button may all differ now.
    Refresh();
}

void PowerFundUI::CollectDailyGift() {
    // Asked again at the tap, because the component stamps the day and pays without checking.
    if (!HasProfile() || !Profile().PowerFund().CanCollectDailyGift()) {
        return;
    }
    const Ref<ReceivedRewards> received = Profile().PowerFund().CollectDailyGift();
    UI::ShowFlyEffects(received.Get(), Handle<Transform>(&GiftButton->GetTransform()), false, true, true);
    Refresh();
}

}

/*
 * Shows what buying the active fund pays at once and runs the purchase. The amount and price are
 * read once, on creation; a tap goes to the store, and its callback counts the purchase, shows the
 * rewards and closes the popup.
 */
#include "meta/powerfund/PowerFundBuyUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/powerfund/PowerFundComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/kinds/GemsReward.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(PowerFundBuyUI, Component) {
    FIELD(ModalWindow);
    FIELD(ItemIcon);
    FIELD(BuyButton);
    FIELD(BuyButtonText);
    METHOD(BuyFund);
}

void PowerFundBuyUI::WhenCreated() {
    BuyButton->onClick().Add(this, &PowerFundBuyUI::BuyFund);
    if (!HasProfile()) {
        return;
    }
    const PowerFundComponent& fund = Profile().PowerFund();
    ItemIcon->Init(New<GemsReward>(fund.GetAccumulatedGemsAmount()));
    const PowerFundConfig::FundSettings* settings = fund.GetSettings();
    BuyButtonText->SetText(settings ? Purchaser::GetPrice(settings->PriceTier) : std::string());
}

void PowerFundBuyUI::BuyFund() {
    if (!HasProfile()) {
        return;
    }
    PowerFundComponent& fund = Profile().PowerFund();
    const PowerFundConfig::FundSettings* settings = fund.GetSettings();
    // Keeps an already bought fund from being charged again, and covers a config without funds,
    // which has no price tier to buy.
    if (fund.IsPurchased() || !settings) {
        ModalWindow->Close();
        return;
    }
    // The store answers later, when this popup may be gone. The strong reference keeps the profile
    // for the payout, while the popup is held by a handle and closed only if it still exists.
    const Ref<PlayerProfile> profile = &Profile();
    const Handle<PowerFundBuyUI> self = this;
    Purchaser::Buy(fund.Config(), {}, settings->PriceTier, [profile, self](const Ref<Purchaser::Purchase>& purchase) {
        // Without a purchase nothing is counted or paid, and the popup stays open.
        if (!purchase) {
            return true;
        }
        const Ref<ReceivedRewards> received = profile->PowerFund().PurchaseFund();
        UI::ShowRewards(received.Get());
        if (self) {
            self->ModalWindow->Close();
        }
        return true;
    });
}

}

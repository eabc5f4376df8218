/*
 * Fills the popup from one offer and sells that offer's first purchase. Init stores the offer,
 * marks it seen and writes the texts, after which a repeating call refreshes the timer. The buy
 * button leads to OnPurchase, whose callback closes the popup if it still exists and shows the
 * rewards either way. Optional widgets are checked before use, so a layout may leave them out.
 */
#include "meta/shop/SinglePurchaseOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/OfferConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(SinglePurchaseOfferUI, Component) {
    FIELD(ModalWindow);
    FIELD(BonusPercentText).Optional();
    FIELD(BonusPercentString);
    FIELD(BuyButton).Optional();
    FIELD(PriceText).Optional();
    FIELD(PreviousPriceText).Optional();
    FIELD(NewPriceText).Optional();
    FIELD(CaptionText).Optional();
    FIELD(DescriptionText).Optional();
    FIELD(TimerText).Optional();
    FIELD(DailyReward).Optional();
    METHOD(OnPurchase);
    METHOD(CollectDailyReward);
}

void SinglePurchaseOfferUI::Init(const Ref<OffersComponent::Offer>& offer) {
    Offer = offer;
    Profile().Offers().MarkSeen(offer);
    const OfferConfig& config = *Offer->Config();
    if (CaptionText) {
        CaptionText->SetText(Localized(config.Caption));
    }
    if (DescriptionText) {
        DescriptionText->SetText(Localized(config.Description));
    }
    if (TimerText) {
        // Written at once, so the label is not left with its old text until the first repeat.
        UpdateTimer();
        CallRepeating(1.0f, 1.0f, &SinglePurchaseOfferUI::UpdateTimer);
    }
    if (!config.Purchases.empty()) {
        const OfferConfig::Purchase& first = *config.Purchases.front();
        if (BonusPercentText) {
            BonusPercentText->SetText(Localized(BonusPercentString, first.Discount));
        }
        const std::string price = first.Price->AmountText();
        if (PriceText) {
            PriceText->SetText(price);
        }
        // With a label for the former price, only one of the two shows: tier 0 keeps PriceText,
        // while another tier hides it and shows the former price. Without that label PriceText
        // stays as it is. NewPriceText gets the current price in both cases.
        if (PreviousPriceText) {
            if (PriceText) {
                PriceText->GetSceneObject().SetActive(first.PreviousPriceTier == 0);
            }
            PreviousPriceText->GetSceneObject().SetActive(first.PreviousPriceTier != 0);
            PreviousPriceText->SetText(Purchaser::GetPrice(first.PreviousPriceTier));
        }
        if (NewPriceText) {
            NewPriceText->SetText(price);
        }
    }
    if (DailyReward) {
        // Shown only when the configuration has a daily reward and the offer's Daily is not set.
        DailyReward->SetActive(!Offer->Daily && config.DailyReward);
    }
    if (BuyButton) {
        // Clearing first keeps a repeated Init from stacking listeners, which would start several
        // purchases with one click.
        BuyButton->onClick().Clear();
        BuyButton->onClick().Add(this, [popup = Handle<SinglePurchaseOfferUI>(this)] { popup->OnPurchase(); });
    }
}

void SinglePurchaseOfferUI::UpdateTimer() {
    if (Offer && TimerText) {
        // A remaining time below zero is shown as 0.
        TimerText->SetText(
            ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, Offer->RemainTime())));
    }
}

void SinglePurchaseOfferUI::OnPurchase() {
    // The callback holds a handle and checks it, because the popup may be gone by the time the
    // purchase completes.
    const Handle<SinglePurchaseOfferUI> popup(this);
    // Index 0 is the purchase whose price and discount Init displayed.
    Profile().Offers().Buy(Offer, 0, [popup](ReceivedRewards& received) {
        if (popup) {
            popup->ModalWindow->Close();
        }
        UI::ShowRewards(&received);
    });
}

void SinglePurchaseOfferUI::CollectDailyReward() {
    TakeDailyReward(Offer, DailyReward);
}

}

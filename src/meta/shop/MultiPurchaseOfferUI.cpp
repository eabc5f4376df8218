/*
 * Binds an offer with several purchases to its popup. Init stores the offer, marks it seen and
 * calls Refresh, which redraws the texts, timer, purchase slots and bonus slot from the offer's
 * configuration and progress. A buy click goes through OnPurchase to the profile's offers
 * component, whose callback hides the slot, shows the rewards and, once everything is bought,
 * redraws the bonus. Slots and configured purchases are matched by position. Refresh reads the
 * offer without a check, so Init has to come first.
 */
#include "meta/shop/MultiPurchaseOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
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

namespace game {

DESCRIBE(MultiPurchaseOfferUI::PurchaseSlot) {
    FIELD(Root);
    FIELD(Items).Optional();
    FIELD(BuyButton);
    FIELD(PriceText).Optional();
    FIELD(PreviousPriceText).Optional();
    FIELD(NewPriceText).Optional();
    FIELD(BonusPercentText).Optional();
    FIELD(BonusPercentString);
}

DESCRIBE(MultiPurchaseOfferUI::BonusSlot) {
    FIELD(Root).Optional();
    FIELD(Items).Optional();
    FIELD(Text).Optional();
    FIELD(CollectButton).Optional();
}

DESCRIBE(MultiPurchaseOfferUI, Component) {
    FIELD(ModalWindow);
    FIELD(CaptionText).Optional();
    FIELD(DescriptionText).Optional();
    FIELD(TimerText).Optional();
    FIELD(PurchaseSlots);
    FIELD(BonusSlotUI);
    FIELD(DailyReward).Optional();
    METHOD(CollectDailyReward);
}

void MultiPurchaseOfferUI::Init(const Ref<OffersComponent::Offer>& offer) {
    Offer = offer;
    Profile().Offers().MarkSeen(offer);
    Refresh();
}

// Can run again on an open popup, as it does after the bonus is collected, so the steps below
// replace earlier state instead of adding to it.
void MultiPurchaseOfferUI::Refresh() {
    const OfferConfig& config = *Offer->Config();
    if (CaptionText) {
        CaptionText->SetText(Localized(config.Caption));
    }
    if (DescriptionText) {
        DescriptionText->SetText(Localized(config.Description));
    }
    if (TimerText) {
        // Drops the repeating call of an earlier Refresh, which would otherwise run beside the new
        // one. The direct call then fills the text at once instead of a second later. The
        // countdown, and the closing it triggers, is scheduled only when the popup has a timer
        // text.
        CancelCall(&MultiPurchaseOfferUI::UpdateTimer);
        UpdateTimer();
        CallRepeating(1.0f, 1.0f, &MultiPurchaseOfferUI::UpdateTimer);
    }
    InitPurchaseSlots();
    InitBonusSlot();
    if (DailyReward) {
        // The marker shows only when the configuration has a daily reward and the offer's Daily is
        // not set yet.
        DailyReward->SetActive(!Offer->Daily && config.DailyReward);
    }
}

void MultiPurchaseOfferUI::UpdateTimer() {
    if (!Offer) {
        return;
    }
    const int32_t remain = Offer->RemainTime();
    if (TimerText) {
        // Clamped so that an offer already past its end, say at -3 seconds, is shown as 0 and not
        // as a negative time.
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, remain)));
    }
    if (remain <= 0) {
        CancelCall(&MultiPurchaseOfferUI::UpdateTimer);
        ModalWindow->Close();
    }
}

void MultiPurchaseOfferUI::InitPurchaseSlots() {
    const OfferConfig& config = *Offer->Config();
    // The shorter list decides: with 4 slots and 3 purchases, indexes 0 to 2 are filled and the
    // last slot stays as the template has it.
    const size_t count = std::min(PurchaseSlots.size(), config.Purchases.size());
    for (size_t index = 0; index < count; ++index) {
        ShowSlot(PurchaseSlots[index], static_cast<int32_t>(index));
    }
}

// Fills one slot from the purchase at the same index. A bought purchase only has its root hidden,
// and its other widgets are not touched.
void MultiPurchaseOfferUI::ShowSlot(PurchaseSlot& slot, int32_t index) {
    const bool bought = Offer->IsPurchased(index);
    slot.Root->SetActive(!bought);
    if (bought) {
        return;
    }
    const OfferConfig::Purchase& purchase = *Offer->Config()->Purchases[index];
    if (slot.Items) {
        slot.Items->Init(purchase.Rewards, true);
    }
    const std::string price = purchase.Price->AmountText();
    if (slot.PriceText) {
        slot.PriceText->SetText(price);
    }
    // A previous price tier of 0 means there is no old price: the plain price shows and the old
    // one is hidden. With any other tier the two swap, and the old price text comes from the
    // purchaser's price for that tier. A slot without a previous price text leaves its plain price
    // as it is.
    if (slot.PreviousPriceText) {
        if (slot.PriceText) {
            slot.PriceText->GetSceneObject().SetActive(purchase.PreviousPriceTier == 0);
        }
        slot.PreviousPriceText->GetSceneObject().SetActive(purchase.PreviousPriceTier != 0);
        slot.PreviousPriceText->SetText(Purchaser::GetPrice(purchase.PreviousPriceTier));
    }
    if (slot.NewPriceText) {
        slot.NewPriceText->SetText(price);
    }
    if (slot.BonusPercentText && purchase.Discount > 0) {
        slot.BonusPercentText->SetText(Localized(slot.BonusPercentString, purchase.Discount));
    }
    // Clearing first keeps a repeated Refresh from stacking handlers, which would start one
    // purchase per handler on a single click.
    slot.BuyButton->onClick().Clear();
    slot.BuyButton->onClick().Add(this,
                                  [popup = Handle<MultiPurchaseOfferUI>(this), index] { popup->OnPurchase(index); });
}

// Starts the purchase and leaves the rest to the callback. The callback holds a handle instead of
// relying on this object, because the popup may be gone when the purchase completes; the rewards
// are shown either way, and only the slot and bonus updates are skipped.
void MultiPurchaseOfferUI::OnPurchase(int32_t index) {
    const Handle<MultiPurchaseOfferUI> popup(this);
    Profile().Offers().Buy(Offer, index, [popup, index](ReceivedRewards& received) {
        if (popup && index < static_cast<int32_t>(popup->PurchaseSlots.size())) {
            popup->PurchaseSlots[index].Root->SetActive(false);
        }
        UI::ShowRewards(&received);
        if (popup && popup->Offer->AllPurchased()) {
            popup->InitBonusSlot();
        }
    });
}

void MultiPurchaseOfferUI::InitBonusSlot() {
    if (!BonusSlotUI.Root) {
        return;
    }
    const OfferConfig& config = *Offer->Config();
    const bool collected = Offer->BonusCollected();
    // The slot has three states: waiting while purchases remain, ready once all are bought, and
    // hidden after the bonus is collected.
    const bool ready = Offer->AllPurchased() && !collected;
    BonusSlotUI.Root->SetActive(!collected);
    if (BonusSlotUI.Items) {
        // Only a ready bonus gets icons with a click handler, so tapping one collects it. Before
        // that the same rewards are listed without a handler.
        if (ready) {
            std::vector<Ref<IIconUIData>> icons(config.Bonus.Rewards.begin(), config.Bonus.Rewards.end());
            BonusSlotUI.Items->Init(icons, [popup = Handle<MultiPurchaseOfferUI>(this)](const Ref<IIconUIData>&) {
                popup->OnCollectBonus();
            });
        } else {
            BonusSlotUI.Items->Init(config.Bonus.Rewards, true);
        }
    }
    if (BonusSlotUI.Text) {
        // The waiting text is formatted with the total number of purchases, not the number still
        // to buy: with 3 configured and 1 bought it still receives 3.
        BonusSlotUI.Text->SetText(ready ? Localized(config.Bonus.AfterText)
                                        : Localized(config.Bonus.BeforeText, config.Purchases.size()));
    }
    if (BonusSlotUI.CollectButton) {
        BonusSlotUI.CollectButton->GetSceneObject().SetActive(ready);
        BonusSlotUI.CollectButton->onClick().Clear();
        BonusSlotUI.CollectButton->onClick().Add(
            this, [popup = Handle<MultiPurchaseOfferUI>(this)] { popup->OnCollectBonus(); });
    }
}

// Reached from both the collect button and the reward icons. A null result means nothing was
// collected, and the popup is then left unchanged.
void MultiPurchaseOfferUI::OnCollectBonus() {
    const Ref<ReceivedRewards> received = Profile().Offers().CollectBonus(*Offer);
    if (!received) {
        return;
    }
    UI::ShowRewards(received.Get());
    if (BonusSlotUI.CollectButton) {
        BonusSlotUI.CollectButton->GetSceneObject().SetActive(false);
    }
    if (BonusSlotUI.Text) {
        BonusSlotUI.Text->SetText(Localized(Offer->Config()->Bonus.BeforeText, Offer->Config()->Purchases.size()));
    }
    // Redraws from the offer's new state; InitBonusSlot hides the whole bonus root once the offer
    // reports the bonus as collected.
    Refresh();
}

void MultiPurchaseOfferUI::CollectDailyReward() {
    TakeDailyReward(Offer, DailyReward);
}

}

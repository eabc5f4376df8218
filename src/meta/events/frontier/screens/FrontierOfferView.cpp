/*
 * Draws an offer and carries out its purchase. SetTo fills every part; the frame update calls it
 * again when the chain's active offer differs from the shown one, and otherwise refreshes only the
 * timer. Buy sends the offer to the store, and the completion grants it and hands the result to
 * the derived class through OnBought.
 */
#include "meta/events/frontier/screens/FrontierOfferView.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/menu/ItemListUI.h"
#include "meta/payments/Purchaser.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(FrontierOfferView, Component) {
    FIELD(PriceText);
    FIELD(PreviousPriceText).Optional();
    FIELD(DiscountText).Optional();
    FIELD(DiscountContainer).Optional();
    FIELD(TimerText).Optional();
    FIELD(TimerContainer).Optional();
    FIELD(RewardList);
    FIELD(BuyButton);
    METHOD(Buy);
}

void FrontierOfferView::WhenCreated() {
    BuyButton->onClick().Add(this, &FrontierOfferView::Buy);
}

void FrontierOfferView::SetTo(const Ref<FrontierOfferConfig>& offer) {
    Offer = offer;
    // A null offer is still stored, so EachFrame and Buy stop at it; the widgets keep their
    // earlier content.
    if (!offer) {
        return;
    }
    PriceText->SetText(Purchaser::GetPrice(offer->PriceTier));
    if (PreviousPriceText) {
        // A tier of 0 marks an offer without a former price, and the text is hidden.
        PreviousPriceText->GetSceneObject().SetActive(offer->PreviousPriceTier != 0);
        PreviousPriceText->SetText(Purchaser::GetPrice(offer->PreviousPriceTier));
    }
    if (DiscountText) {
        // The container, when assigned, is switched as a whole; otherwise the text's own object
        // is. A discount of 30 reads "-30%", and 0 hides it.
        const Handle<SceneObject> discount =
            DiscountContainer ? DiscountContainer : Handle<SceneObject>(&DiscountText->GetSceneObject());
        discount->SetActive(offer->Discount != 0);
        DiscountText->SetText(engine::Format("-{0}%", offer->Discount));
    }
    RewardList->Init(offer->Rewards, true);
    RefreshTimer();
}

void FrontierOfferView::RefreshTimer() {
    if (!TimerText || !HasProfile()) {
        return;
    }
    const std::int32_t remain = Profile().Frontier().Offer().OfferRemainTime();
    const Handle<SceneObject> shown =
        TimerContainer ? TimerContainer : Handle<SceneObject>(&TimerText->GetSceneObject());
    // Hidden once the time is up, so the text never needs to show 0.
    shown->SetActive(remain > 0);
    if (remain > 0) {
        TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    }
}

void FrontierOfferView::EachFrame() {
    if (!HasProfile() || !Offer) {
        return;
    }
    const Ref<FrontierOfferConfig> active = Profile().Frontier().Offer().GetActiveOffer();
    // When no offer is active the last one stays on show. The call is virtual, so a derived view
    // redraws its own parts as well.
    if (active && active != Offer) {
        SetTo(active);
        return;
    }
    RefreshTimer();
}

void FrontierOfferView::Buy() {
    if (!Offer) {
        return;
    }
    // EachFrame may replace Offer before the store answers; this copy makes the completion grant
    // the offer that was paid for.
    const Ref<FrontierOfferConfig> offer = Offer;
    const Handle<FrontierOfferView> self(this);
    Purchaser::Buy(offer, {}, offer->PriceTier, [self, offer](const Ref<Purchaser::Purchase>& purchase) {
        // No purchase, no grant: the view stays as it was.
        if (!purchase) {
            return true;
        }
        // Looked up at completion time and not through this view, which may be gone by then. The
        // grant comes before the check of self, so closing the view early skips only OnBought.
        FrontierComponent* frontier = FrontierComponent::Current();
        const Ref<ReceivedRewards> received = frontier ? frontier->Offer().BuyOffer(*offer) : nullptr;
        if (self) {
            self->OnBought(received);
        }
        return true;
    });
}

}

/*
 * Adds a title and the daily gift to the shared offer view. SetTo is also reached from the base's
 * frame update when the active offer changes, so the title follows the chain. A purchase shows its
 * rewards and closes the window, while a collected gift leaves it open and redraws the gift
 * button.
 */
#include "meta/events/frontier/screens/FrontierOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierOfferConfig.h"
#include "meta/events/frontier/FrontierPartOffer.h"
#include "meta/menu/UI.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <string>

namespace game {

DESCRIBE(FrontierOfferUI, FrontierOfferView) {
    FIELD(Window);
    FIELD(TitleText);
    FIELD(DailyGiftButton).Optional();
    FIELD(DailyGiftCountText).Optional();
    METHOD(CollectDailyGift);
    METHOD(Close);
}

void FrontierOfferUI::WhenCreated() {
    // The base call binds the buy button; this override would otherwise leave it without a
    // handler.
    FrontierOfferView::WhenCreated();
    if (DailyGiftButton) {
        DailyGiftButton->onClick().Add(this, &FrontierOfferUI::CollectDailyGift);
    }
}

void FrontierOfferUI::SetTo(const Ref<FrontierOfferConfig>& offer) {
    FrontierOfferView::SetTo(offer);
    if (offer) {
        TitleText->SetText(Localized(offer->Title));
    }
    // Runs for a null offer too, since the gifts do not depend on the offer shown.
    RefreshDailyGift();
}

void FrontierOfferUI::RefreshDailyGift() {
    if (!DailyGiftButton || !HasProfile()) {
        return;
    }
    const std::int32_t gifts = Profile().Frontier().Offer().ClaimableDailyGifts();
    // The button is hidden at 0 gifts, so the count beside it matters only from 1 up.
    DailyGiftButton->GetSceneObject().SetActive(gifts > 0);
    if (DailyGiftCountText) {
        DailyGiftCountText->SetText(std::to_string(gifts));
    }
}

void FrontierOfferUI::CollectDailyGift() {
    const Ref<ReceivedRewards> received = Profile().Frontier().Offer().CollectDailyGift();
    // An empty result means nothing was collected, and the popup stays as it is.
    if (received) {
        UI::ShowRewards(received.Get());
        RefreshDailyGift();
    }
}

void FrontierOfferUI::OnBought(const Ref<ReceivedRewards>& received) {
    UI::ShowRewards(received.Get());
    Close();
}

void FrontierOfferUI::Close() {
    Window->Close();
}

}

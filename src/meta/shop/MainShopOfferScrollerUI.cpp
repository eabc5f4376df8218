/*
 * Pages through the offers that could be shown when the scroller awoke. OnAwake filters the list
 * before Initialize, since the page hooks read it. Index stays on the old offer during a scroll
 * and moves only when the transition completes, which also releases the buttons.
 */
#include "meta/shop/MainShopOfferScrollerUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/shop/MainShopItemOfferUI.h"
#include "meta/shop/OffersConfig.h"
#include "meta/shop/ShopOfferConfig.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(MainShopOfferScrollerUI, HorizontalPageScrollerBase) {
    FIELD(PrevButton);
    FIELD(NextButton);
    METHOD(OnNext);
    METHOD(OnPrev);
}

void MainShopOfferScrollerUI::OnAwake() {
    Offers.clear();
    if (const Ref<OffersConfig> config = OffersConfig::Find()) {
        for (const Ref<ShopOfferConfig>& offer : config->ShopOffers) {
            if (offer && offer->CanShow()) {
                Offers.push_back(offer);
            }
        }
    }
    UpdateButtons();
    Initialize();
}

Ref<ShopOfferConfig> MainShopOfferScrollerUI::OfferAt(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(Offers.size())) {
        return nullptr;
    }
    return Offers[index];
}

void MainShopOfferScrollerUI::ShowOffer(MainShopItemOfferUI& page, const Ref<ShopOfferConfig>& offer) const {
    // No offer hides the page, and Init still runs so that the page lets go of its old item.
    page.GetSceneObject().SetActive(static_cast<bool>(offer));
    page.Init(offer);
}

void MainShopOfferScrollerUI::OnInitialize() {
    ShowOffer(CurrentPage(), OfferAt(Index));
}

void MainShopOfferScrollerUI::InitializeOtherPage(MainShopItemOfferUI& page, Direction direction) {
    const int32_t count = static_cast<int32_t>(Offers.size());
    if (count == 0) {
        ShowOffer(page, nullptr);
        return;
    }
    // Adding count before the modulo keeps the result from going below zero: with 3 offers, Right
    // from 0 gives 2 and Left from 2 gives 0.
    const int32_t next = direction == Direction::Right ? (Index + count - 1) % count : (Index + 1) % count;
    ShowOffer(page, Offers[next]);
}

void MainShopOfferScrollerUI::OnTransitionCompleted() {
    HorizontalPageScrollerBase::OnTransitionCompleted();
    // The index is looked up from the current page's offer, so it is right for either direction; a
    // page without an offer matches nothing and leaves it alone.
    const ShopOfferConfig* shown = CurrentPage().Offer();
    const auto found = std::find_if(Offers.begin(), Offers.end(),
                                    [shown](const Ref<ShopOfferConfig>& offer) { return offer.Get() == shown; });
    if (found != Offers.end()) {
        Index = static_cast<int32_t>(found - Offers.begin());
    }
    UpdateButtons();
}

void MainShopOfferScrollerUI::OnNext() {
    // Both buttons stay blocked until UpdateButtons runs after the transition, so a second tap
    // cannot start another scroll.
    PrevButton->SetInteractable(false);
    NextButton->SetInteractable(false);
    Scroll(Direction::Left);
}

void MainShopOfferScrollerUI::OnPrev() {
    PrevButton->SetInteractable(false);
    NextButton->SetInteractable(false);
    Scroll(Direction::Right);
}

void MainShopOfferScrollerUI::UpdateButtons() {
    const int32_t count = static_cast<int32_t>(Offers.size());
    PrevButton->SetInteractable(true);
    NextButton->SetInteractable(true);
    // With 3 offers, index 0 hides only Prev and index 2 only Next; with one or none both are
    // hidden.
    NextButton->GetSceneObject().SetActive(Index + 1 < count);
    PrevButton->GetSceneObject().SetActive(Index - 1 >= 0);
}

}

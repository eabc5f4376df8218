#pragma once

#include "presentation/lists/HorizontalPageScroller.h"

#include <vector>

namespace game {

class Button;
class MainShopItemOfferUI;
class ShopOfferConfig;

/// The carousel of the main shop's one-time offers: two pages that slide, wrapping round when dragged; the buttons
/// step to the next or the previous offer and stop at the ends.
class MainShopOfferScrollerUI final : public HorizontalPageScroller<MainShopItemOfferUI> {
public:
    Handle<game::Button> PrevButton;
    Handle<game::Button> NextButton;
    std::vector<Ref<ShopOfferConfig>> Offers;
    int32_t Index = 0;

    void OnNext();
    void OnPrev();

protected:
    void OnAwake() override;
    void OnInitialize() override;
    void InitializeOtherPage(MainShopItemOfferUI& page, Direction direction) override;
    void OnTransitionCompleted() override;

private:
    Ref<ShopOfferConfig> OfferAt(int32_t index) const;
    void ShowOffer(MainShopItemOfferUI& page, const Ref<ShopOfferConfig>& offer) const;
    void UpdateButtons();
};

}

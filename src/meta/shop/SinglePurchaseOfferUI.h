#pragma once

#include "meta/shop/OfferBaseUI.h"

namespace game {

class Button;
class ModalWindow;
class Text;

/// The popup of an offer that sells one purchase: its texts, time left, price with the former one, and the daily
/// reward while it waits. It closes after the purchase.
class SinglePurchaseOfferUI : public OfferBaseUI {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> BonusPercentText;
    std::string BonusPercentString;  ///< A text key formatted with the discount.
    Handle<Button> BuyButton;
    Handle<Text> PriceText;
    Handle<Text> PreviousPriceText;
    Handle<Text> NewPriceText;
    Handle<Text> CaptionText;
    Handle<Text> DescriptionText;
    Handle<Text> TimerText;
    Handle<SceneObject> DailyReward;
    Ref<OffersComponent::Offer> Offer;

    void Init(const Ref<OffersComponent::Offer>& offer) override;
    void UpdateTimer();
    void OnPurchase();
    void CollectDailyReward();
};

}

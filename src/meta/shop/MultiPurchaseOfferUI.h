#pragma once

#include "meta/shop/OfferBaseUI.h"

#include <vector>

namespace game {

class Button;
class ItemListUI;
class ModalWindow;
class Text;

/// The popup of an offer that sells several purchases and gives a bonus once all are bought. Each slot hides once
/// bought; the popup closes when the offer's time runs out.
class MultiPurchaseOfferUI final : public OfferBaseUI {
public:
    /// One purchase.
    struct PurchaseSlot {
        Handle<SceneObject> Root;
        Handle<ItemListUI> Items;
        Handle<Button> BuyButton;
        Handle<Text> PriceText;
        Handle<Text> PreviousPriceText;
        Handle<Text> NewPriceText;
        Handle<Text> BonusPercentText;
        std::string BonusPercentString;  ///< A text key formatted with the discount.
    };

    /// The bonus.
    struct BonusSlot {
        Handle<SceneObject> Root;
        Handle<ItemListUI> Items;
        Handle<Text> Text;
        Handle<Button> CollectButton;
    };

    Handle<game::ModalWindow> ModalWindow;
    Handle<Text> CaptionText;
    Handle<Text> DescriptionText;
    Handle<Text> TimerText;
    std::vector<PurchaseSlot> PurchaseSlots;
    BonusSlot BonusSlotUI;
    Handle<SceneObject> DailyReward;
    Ref<OffersComponent::Offer> Offer;

    void Init(const Ref<OffersComponent::Offer>& offer) override;
    void Refresh();
    void UpdateTimer();
    void InitPurchaseSlots();
    void InitBonusSlot();
    void OnPurchase(int32_t index);
    void OnCollectBonus();
    void CollectDailyReward();

private:
    void ShowSlot(PurchaseSlot& slot, int32_t index);
};

}

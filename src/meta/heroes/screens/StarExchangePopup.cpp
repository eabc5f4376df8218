/*
 * Shows two items with the price of exchanging their ranks and carries out the exchange. SetTo
 * stores the items and the callback and draws them; OnConfirm checks ranks, price and balance in
 * that order before it calls SwapRank. The price is read again on confirming, not taken from what
 * Refresh drew.
 */
#include "meta/heroes/screens/StarExchangePopup.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/heroes/EquipComponent.h"
#include "meta/heroes/EquipmentItem.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/PriceIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(StarExchangePopup, Component) {
    FIELD(LeftItem);
    FIELD(RightItem);
    FIELD(BuyButton);
    FIELD(BuyButtonPrice);
    METHOD(OnConfirm);
}

void StarExchangePopup::WhenCreated() {
    // Redraws whenever a popup closes. That can come before SetTo, which is why Refresh returns
    // while an item is unset.
    UI::OnPopupClosed.Add(this, &StarExchangePopup::Refresh);
}

void StarExchangePopup::WhenDestroyed() {
    // Without this the event would go on calling Refresh on a destroyed popup.
    UI::OnPopupClosed.RemoveAll(*this);
}

void StarExchangePopup::SetTo(const Ref<EquipmentItem>& a, const Ref<EquipmentItem>& b, std::function<void()> swapped) {
    ItemA = a;
    ItemB = b;
    OnSwapped = std::move(swapped);
    Refresh();
}

bool StarExchangePopup::TryGetPrice(int& price) const {
    return Profile().Equip().Config()->TryGetStarExchangePrice(ItemA->RarityUI(), price);
}

void StarExchangePopup::Refresh() {
    if (!ItemA || !ItemB) {
        return;
    }
    LeftItem->Init(ItemA);
    RightItem->Init(ItemB);
    int amount = 0;
    TryGetPrice(amount);
    Ref<ResourcePrice> price = New<ResourcePrice>();
    price->Config = Profile().Equip().Config()->StarExchangeCurrency;
    price->Value = amount;
    BuyButtonPrice->Init(static_cast<const IPrice&>(*price));
    BuyButton->SetInteractable(true);
}

void StarExchangePopup::OnConfirm() {
    // Equal ranks are refused, as swapping them would change nothing.
    if (!ItemA || !ItemB || ItemA->Rank == ItemB->Rank) {
        return;
    }
    int price = 0;
    if (!TryGetPrice(price)) {
        return;
    }
    EquipComponent& equip = Profile().Equip();
    MetaResourceConfig* currency = equip.Config()->StarExchangeCurrency.Get();
    const int balance = currency ? Profile().Resources().GetResourceCount(currency) : 0;
    if (balance < price) {
        // Only the gap is offered: a price of 50 against a balance of 30 asks for 20. The popup
        // stays open, so the player can confirm again.
        if (currency) {
            Profile().Resources().ShowBuyResourceOffer(*currency, price - balance);
        }
        return;
    }
    if (!equip.SwapRank(ItemA.Get(), ItemB.Get())) {
        return;
    }
    // The callback runs only after a successful swap, and before the popup is destroyed.
    if (OnSwapped) {
        OnSwapped();
    }
    Destroy(Handle<SceneObject>(&GetSceneObject()));
}

}

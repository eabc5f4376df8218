/*
 * Draws a shop card from its item and routes taps to the owner. Init stores the item and calls the
 * virtual RefreshPrice, so subclasses redraw too. That settles the bought state first and passes
 * it to UpdateAds, which repeats every second while a cooldown is shown. OnTap goes through its
 * checks in order and ends in OnTapAds or in SelectItem; without that callback a tap selects
 * nothing.
 */
#include "meta/shop/MainShopItemUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/ads/Ads.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/generators/RollConfig.h"
#include "meta/shop/FreePrices.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/ShopItemConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

#include <algorithm>

namespace game {

DESCRIBE(MainShopItemUI, Component) {
    FIELD(GemsField).Optional();
    FIELD(CostField).Optional();
    FIELD(CooldownText).Optional();
    FIELD(CostIcon).Optional();
    FIELD(Notification).Optional();
    FIELD(NotificationFree).Optional();
    FIELD(ButtonAds).Optional();
    FIELD(ForceBuyForAds);
    FIELD(Button).Optional();
    FIELD(IsBoughtPanel).Optional();
    FIELD(DoubleFirstPurchasePanel).Optional();
    FIELD(DoubleFirstPurchaseText).Optional();
    FIELD(RollConfig).Optional();
    FIELD(RollDescription).Optional();
    FIELD(RollString);
    METHOD(OnTap);
    METHOD(OnTapAds);
}

namespace {

constexpr const char* PurchasedKey = "shop_ui.item_purchased";

}

void MainShopItemUI::WhenCreated() {
    if (!Button) {
        Button = GetComponent<game::Button>();
    }
    if (Button) {
        // Old listeners are dropped first, so a tap runs OnTap once. The call is virtual and
        // reaches a subclass's version.
        Button->onClick().Clear();
        Button->onClick().Add(this, [card = Handle<MainShopItemUI>(this)] { card->OnTap(); });
    }
    if (ButtonAds) {
        ButtonAds->onClick().Clear();
        ButtonAds->onClick().Add(this, [card = Handle<MainShopItemUI>(this)] { card->OnTapAds(); });
    }
}

void MainShopItemUI::Init(Ref<ShopItemConfig> item) {
    Item = std::move(item);
    RefreshPrice();
}

// True until a purchase record carries the item's id: an empty purchase list gives true, while a
// missing profile or an item without the doubling gives false.
bool MainShopItemUI::FirstPurchaseDoubled(const ShopItemConfig& item) {
    if (!item.DoubleFirstPurchase || !HasProfile()) {
        return false;
    }
    const auto& purchases = Profile().Purchases().GetPurchases();
    const std::string id = item.Id();
    return std::none_of(purchases.begin(), purchases.end(),
                        [&id](const PurchaseComponent::PurchaseInfo& record) { return record.Product == id; });
}

bool MainShopItemUI::IsValid() const {
    return !Item || Item->IsValid();
}

bool MainShopItemUI::AdsForced() const {
    return ForceBuyForAds || (Item && Item->ForceBuyForAds());
}

void MainShopItemUI::SetActive(const Handle<SceneObject>& target, bool active) const {
    if (target) {
        target->SetActive(active);
    }
}

void MainShopItemUI::ShowPriceArea(bool shown) const {
    if (CostField && CostField->GetTransform().Parent()) {
        CostField->GetTransform().Parent()->GetSceneObject().SetActive(shown);
    }
}

// Needs an item. With a bought panel, an unbought card sold only for ads also counts as bought
// when no ad is ready, unless its price is free or a cooldown is running: 0 seconds left gives
// true, 30 seconds gives false, so the countdown stays visible.
bool MainShopItemUI::ShownAsBought() const {
    if (!IsBoughtPanel || !AdsForced() || Item->IsBought() || MainShopConfig::RewardedAdReady()) {
        return Item->IsBought();
    }
    if (Item->Price && Item->Price->IsFree()) {
        return false;
    }
    return Item->GetBuyCooldown() < 1;
}

void MainShopItemUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    const Ref<IShopItemPrice>& price = Item->Price;
    if (Button) {
        Button->GetSceneObject().SetActive(static_cast<bool>(price));
    }
    const Ref<IReward> reward = Item->GetReward();
    if (GemsField) {
        GemsField->SetText(reward ? reward->AmountUI() : std::string());
    }
    if (CostField) {
        CostField->SetText(price ? price->AmountText() : std::string());
    }
    if (CostIcon) {
        const Ref<Sprite> icon = price ? price->Icon() : nullptr;
        CostIcon->SetSprite(icon);
        CostIcon->GetSceneObject().SetActive(static_cast<bool>(icon));
    }
    SetActive(Notification, price && price->CanShowNotification() && price->CanBuy());
    _bought = ShownAsBought();
    SetActive(IsBoughtPanel, _bought);
    if (IsBoughtPanel && _bought) {
        ShowPriceArea(false);
    }
    RefreshRoll();
    RefreshDoubleFirstPurchase();
    // Drops the pending tick of an earlier redraw; without this, a refresh during a cooldown would
    // start a second countdown chain beside the old one.
    CancelCall(&MainShopItemUI::UpdateAdsLater);
    UpdateAds(_bought);
}

void MainShopItemUI::RefreshRoll() {
    if (!RollConfig || !RollDescription) {
        return;
    }
    RollDescription->SetText(Localized(RollString, RollConfig->GetRemainAttemps(Profile())));
}

void MainShopItemUI::RefreshDoubleFirstPurchase() {
    if (!DoubleFirstPurchasePanel) {
        return;
    }
    // The bonus shown is the reward's own amount, so 100 reads as +100. A null reward hides the
    // panel even when the purchase is doubled.
    const Ref<IReward> reward = FirstPurchaseDoubled(*Item) ? Item->GetReward() : nullptr;
    DoubleFirstPurchasePanel->SetActive(static_cast<bool>(reward));
    if (reward && DoubleFirstPurchaseText) {
        DoubleFirstPurchaseText->SetText(Format("+{0}", reward->Amount()));
    }
}

// Needs an item. With 5 seconds left on an unbought card that has a price, the countdown shows,
// the price area is hidden and a tick is booked; at 0 the countdown hides, the price area returns
// and no tick follows. Without CooldownText there are no ticks.
void MainShopItemUI::UpdateAds(bool bought) {
    const bool adsNow = MainShopConfig::CanBuyForAds(*Item);
    SetActive(NotificationFree, adsNow);
    if (ButtonAds) {
        ButtonAds->GetSceneObject().SetActive(adsNow);
    }
    if (!CooldownText) {
        return;
    }
    const int32_t seconds = Item->GetBuyCooldown();
    CooldownText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(seconds));
    CooldownText->GetSceneObject().SetActive(!bought && seconds > 0);
    if (Item->Price && CostField) {
        ShowPriceArea(seconds < 1 && !bought);
    }
    if (seconds > 0 && !bought) {
        CallAfter(1.0f, &MainShopItemUI::UpdateAdsLater);
    }
}

void MainShopItemUI::UpdateAdsLater() {
    if (Item) {
        // A tick is booked only for a card not shown as bought, so false repeats the state of the
        // last redraw.
        UpdateAds(false);
    }
}

void MainShopItemUI::OnTap() {
    if (!Item) {
        return;
    }
    if (Item->IsBought()) {
        UI::ShowGlobalMessage(Localized(PurchasedKey));
        return;
    }
    const bool forced = AdsForced();
    if (forced && Item->CanBuyForAds() && !MainShopConfig::RewardedAdReady()) {
        Ads::CanShowAds(true);
        RefreshPrice();
        return;
    }
    const Ref<IReward> reward = Item->GetReward();
    // True ends this tap. The callback runs OnTap again from the top, so the checks are repeated
    // on the state at that time, provided the card still exists.
    if (reward && reward->OnBeforePurchase([card = Handle<MainShopItemUI>(this)] {
            if (card) {
                card->OnTap();
            }
        })) {
        return;
    }
    if (forced && MainShopConfig::CanBuyForAds(*Item)) {
        OnTapAds();
        return;
    }
    if (SelectItem) {
        SelectItem(Item, false);
    }
}

void MainShopItemUI::OnTapAds() {
    if (!Item || !MainShopConfig::RewardedAdReady()) {
        Ads::CanShowAds(true);
        return;
    }
    const Handle<MainShopItemUI> card = this;
    // The item is captured along with the card, so the selection reports the item the ad was
    // started for, even if the card has been given another one meanwhile.
    const Ref<ShopItemConfig> item = Item;
    Ads::OnShowAds(
        std::string(item->AssetName()),
        [card, item](bool success) {
            if (card && success && card->SelectItem) {
                card->SelectItem(item, true);
            }
        },
        "Shop",
        [card] {
            if (card && card->BeforeShowAds) {
                card->BeforeShowAds();
            }
        });
}

}

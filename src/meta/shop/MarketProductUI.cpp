/*
 * Shows one market product and buys it on a tap. SetTo stores the product and the callback, then
 * switches the parts between locked, sold out and for sale, while ShowPrice fills the button.
 * OnBuyButton lets the product carry out the purchase and, when rewards come back, shows them and
 * runs the callback so that the owner can redraw.
 */
#include "meta/shop/MarketProductUI.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/MetaResourceKinds.h"
#include "meta/shop/CopyPrices.h"
#include "meta/shop/IMarketProduct.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MarketProductUI, Component) {
    FIELD(Title);
    FIELD(Item);
    FIELD(AvailableBackContainer).Optional();
    FIELD(BuyButtonContainer);
    FIELD(BuyButton);
    FIELD(BuyButtonIcon);
    FIELD(BuyButtonText);
    FIELD(DiscountContainer);
    FIELD(DiscountText);
    FIELD(LockedTextContainer);
    FIELD(LockedText);
    FIELD(SoldOutContainer);
    FIELD(SoldOutText);
    METHOD(OnBuyButton);
}

namespace {

/// Copies of an item or a hero, whose price shows what the player holds beside it.
bool IsCopiesPrice(const IPrice& price) {
    // A resource price is settled here by its configuration alone: an ordinary resource returns
    // false and never reaches the item and hero tests below.
    if (const auto* resource = dynamic_cast<const ResourcePrice*>(&price)) {
        return dynamic_cast<const MetaResourceItemCopyConfig*>(resource->Config.Get()) != nullptr;
    }
    return dynamic_cast<const EquipItemPriceBase*>(&price) || dynamic_cast<const HeroCopyPriceBase*>(&price);
}

}

void MarketProductUI::WhenCreated() {
    // Listeners already on the button are dropped, so that one tap makes one purchase.
    BuyButton->onClick().Clear();
    BuyButton->onClick().Add(this, [view = Handle<MarketProductUI>(this)] { view->OnBuyButton(); });
}

// The product must not be null, as it is read straight after being stored. The callback may be
// empty.
void MarketProductUI::SetTo(Ref<IMarketProduct> product, std::function<void()> boughtAction) {
    Product = std::move(product);
    OnBoughtAction = std::move(boughtAction);
    const Ref<IReward> reward = Product->GetReward();
    const bool unlocked = Product->IsUnlocked();
    const bool soldOut = Product->IsSoldOut();
    Title->SetText(reward ? reward->Caption() : std::string());
    if (reward) {
        Item->Init(reward);
    }
    if (AvailableBackContainer) {
        AvailableBackContainer->SetActive(unlocked && !soldOut);
    }
    // Locked outranks sold out: a product that is both hides the buy button and the sold-out text
    // and shows only the locked text.
    BuyButtonContainer->SetActive(unlocked && !soldOut);
    ShowPrice();
    DiscountContainer->SetActive(Product->HasDiscount());
    // A discount amount of 30 reads "-30%". The text is set even while its container is hidden.
    DiscountText->SetText(Format("-{0}%", Product->GetDiscountAmount()));
    LockedTextContainer->SetActive(!unlocked);
    if (!unlocked) {
        LockedText->SetText(Product->GetLockedDescription());
    }
    SoldOutContainer->SetActive(unlocked && soldOut);
    if (unlocked && soldOut) {
        SoldOutText->SetText(Product->GetSoldOutDescription());
    }
}

void MarketProductUI::ShowPrice() {
    const Ref<IPrice> price = Product->GetPrice();
    const Ref<Sprite> icon = price ? price->Icon() : nullptr;
    BuyButtonIcon->SetSprite(icon);
    BuyButtonIcon->GetSceneObject().SetActive(static_cast<bool>(icon));
    if (!price) {
        BuyButtonText->SetText({});
        return;
    }
    // For copies the button shows the price first and the held amount after it, coloured by
    // whether the player can buy: a price of 20 with 15 held reads "20/15". Other prices show the
    // amount alone, even if they know what the player holds.
    const auto* withPlayerAmount = dynamic_cast<const IPriceWithPlayerAmount*>(price.Get());
    if (withPlayerAmount && IsCopiesPrice(*price)) {
        const std::string held =
            PriceColorExtension::PriceWithColor(withPlayerAmount->PlayerAmountString(), price->CanBuy());
        BuyButtonText->SetText(price->AmountUI() + "/" + held);
        return;
    }
    BuyButtonText->SetText(price->AmountUI());
}

void MarketProductUI::OnBuyButton() {
    if (!Product) {
        return;
    }
    const Ref<ReceivedRewards> received = Product->Buy();
    // Null means that nothing was bought, so no rewards are shown and the owner is not told to
    // redraw.
    if (!received) {
        return;
    }
    UI::ShowRewards(received.Get(), {}, {}, false, Handle<Transform>(&Item->GetTransform()));
    if (OnBoughtAction) {
        OnBoughtAction();
    }
}

}

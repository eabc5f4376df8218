/*
 * Shows one market with its counter, timer, products and refresh button. SetTo is the way the
 * whole view is drawn: a purchase, a press of the refresh button and a timer that has run out all
 * come back to it. RefreshTimer ticks once a second while the market has a timer, and closing a
 * popup updates only the counter.
 */
#include "meta/shop/MarketUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/UI.h"
#include "meta/shop/IMarketProvider.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/MarketProductsListUI.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

#include <algorithm>

namespace game {

DESCRIBE(MarketUI, Component) {
    FIELD(ModalWindow);
    FIELD(CloseButtons).Optional();
    FIELD(Title);
    FIELD(Splash);
    FIELD(CounterContainer);
    FIELD(CounterIcon);
    FIELD(CounterText);
    FIELD(CounterButton);
    FIELD(TimerContainer);
    FIELD(TimerText);
    FIELD(RefreshContainer);
    FIELD(RefreshButton);
    FIELD(RefreshPriceIcon);
    FIELD(RefreshPriceText);
    FIELD(ProductsListUI);
    METHOD(OnCounterButton);
    METHOD(OnRefreshButton);
}

void MarketUI::WhenCreated() {
    const Handle<MarketUI> view(this);
    for (const Handle<Button>& close : CloseButtons) {
        close->onClick().Add(this, [view] { view->ModalWindow->Close(); });
    }
    CounterButton->onClick().Add(this, [view] { view->OnCounterButton(); });
    RefreshButton->onClick().Add(this, [view] { view->OnRefreshButton(); });
    UI::OnPopupClosed.Add(this, &MarketUI::UpdateCounter);
}

void MarketUI::WhenDestroyed() {
    // The event is not owned by this view, so the subscription made in WhenCreated is taken back
    // before the view goes.
    UI::OnPopupClosed.Remove(this, &MarketUI::UpdateCounter);
}

void MarketUI::SetTo(Ref<IMarketProvider> market) {
    // This must come before the move below, which empties the parameter, and before the products
    // are read, so that a period already over shows its new products. The market must not be null.
    market->TryRefreshProductsByTime();
    Market = std::move(market);
    Title->SetText(Market->GetTitle());
    Splash->SetSprite(Market->GetSplashImage());
    UpdateCounter();
    TimerContainer->SetActive(Market->HasTimer());
    ProductsListUI->SetTo(Market->GetProducts(), [view = Handle<MarketUI>(this)] {
        if (view) {
            view->ResetUI();
        }
    });
    ShowRefresh();
    // SetTo runs many times on the same view. Without this, each run would add another tick per
    // second, and a market without a timer would keep the old one.
    CancelCall(&MarketUI::RefreshTimer);
    if (Market->HasTimer()) {
        // A period that stays over (a clock behind the saved period) must not draw the view again from here.
        _settingUp = true;
        // Draws the time at once, as the repeating call first comes a second later.
        RefreshTimer();
        _settingUp = false;
        CallRepeating(1.0f, 1.0f, &MarketUI::RefreshTimer);
    }
}

void MarketUI::ResetUI() {
    SetTo(Market);
}

// A free refresh shows the container even with nothing sold out. Otherwise the market needs a
// refresh button and at least one sold-out product: with six products all still for sale it stays
// hidden. A missing price casts to null and counts as not free.
bool MarketUI::RefreshShown() const {
    const Ref<IPrice> price = Market->GetRefreshPrice();
    const auto* shopPrice = dynamic_cast<const IShopItemPrice*>(price.Get());
    if (shopPrice && shopPrice->IsFree()) {
        return true;
    }
    if (!Market->HasRefreshButton()) {
        return false;
    }
    const auto products = Market->GetProducts();
    return std::any_of(products.begin(), products.end(),
                       [](const Ref<IMarketProduct>& product) { return product->IsSoldOut(); });
}

void MarketUI::ShowRefresh() {
    RefreshContainer->SetActive(RefreshShown());
    const Ref<IPrice> price = Market->GetRefreshPrice();
    // The icon is hidden first, so the early return for a missing price leaves neither icon nor
    // text showing.
    RefreshPriceIcon->GetSceneObject().SetActive(false);
    RefreshPriceText->GetSceneObject().SetActive(static_cast<bool>(price));
    if (!price) {
        return;
    }
    const Ref<Sprite> icon = price->Icon();
    RefreshPriceIcon->SetSprite(icon);
    RefreshPriceIcon->GetSceneObject().SetActive(static_cast<bool>(icon));
    RefreshPriceText->SetText(price->AmountUI());
}

void MarketUI::RefreshTimer() {
    if (!Market) {
        return;
    }
    const int32_t remain = Market->GetRemainTime();
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
    // At 0 seconds the tick redraws through SetTo, where the market gets the chance to renew its
    // products and the repeating call is set up afresh.
    if (remain < 1 && !_settingUp) {
        SetTo(Market);
    }
}

void MarketUI::UpdateCounter() {
    // A popup may close before a market has been set, as the subscription starts in WhenCreated.
    if (!Market) {
        return;
    }
    CounterContainer->SetActive(Market->HasCounter());
    CounterIcon->SetSprite(Market->GetCounterIcon());
    CounterText->SetText(Market->GetCounterAmountUI());
}

void MarketUI::OnCounterButton() {
    if (Market) {
        Market->GoToCounter();
    }
}

void MarketUI::OnRefreshButton() {
    if (!Market || !Market->HasRefreshButton()) {
        return;
    }
    Market->RefreshProductsPaid();
    // The whole view is drawn again, since a refresh can change the products, the refresh price
    // and the counter together.
    SetTo(Market);
}

}

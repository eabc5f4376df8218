/*
 * Turns balances of the profile into label text. Each display draws in Refresh, which the base
 * class calls on enabling, on UI::OnRefreshUI and on a change of language; gems, gold and web-shop
 * coins are also redrawn when a popup closes, from creation until destruction. The meta resource
 * and the web-shop coins listen to their own change events as well, from enabling to disabling and
 * only with a profile. Overrides of enabling, disabling and destruction call the base version
 * first, so that its subscriptions stay in step.
 */
#include "meta/menu/ResourceDisplays.h"

#include "core/extensions/StringExtensions.h"
#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"
#include "meta/menu/TabSelector.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/payments/XCoinConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/resources/MetaResourceConfig.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/CategoryType.h"
#include "platform/browser/Browser.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(GemsDisplay, RefreshableUI) {
    FIELD(BuyButton).Optional();
    FIELD(ValueField);
}

DESCRIBE(GoldDisplay, RefreshableUI) {
    FIELD(BuyButton).Optional();
    FIELD(ValueField);
}

DESCRIBE(MetaResourceDisplay, RefreshableUI) {
    FIELD(Config);
    FIELD(ValueField);
}

DESCRIBE(XCoinDisplay::IShowCondition) {}

DESCRIBE(XCoinDisplay::MainMenuShopActivated, XCoinDisplay::IShowCondition) {
    FIELD(ShopIndex);
}

DESCRIBE(XCoinDisplay::Bool, XCoinDisplay::IShowCondition) {
    FIELD(CanShow);
}

DESCRIBE(XCoinDisplay, RefreshableUI) {
    FIELD(Container);
    FIELD(ValueField);
    FIELD(CanShow).Optional();
    METHOD(OnBuyButtonClick);
}

void GemsDisplay::Refresh() {
    ValueField->SetText(Format("{0}", Profile().Resources().Gems()));
}

void GemsDisplay::OnBuyButtonClick() {
    UI::OpenMainShop(CategoryType::Gems);
}

void GemsDisplay::WhenCreated() {
    // Without a button the display only shows the number.
    if (BuyButton) {
        BuyButton->onClick().Add(this, &GemsDisplay::OnBuyButtonClick);
    }
    UI::OnPopupClosed.Add(this, &GemsDisplay::Refresh);
}

void GemsDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    UI::OnPopupClosed.Remove(this, &GemsDisplay::Refresh);
}

void GoldDisplay::Refresh() {
    ValueField->SetText(StringExtensions::ToCurrenyString(Profile().Resources().Gold()));
}

void GoldDisplay::OnBuyButtonClick() {
    UI::OpenMainShop(CategoryType::Gold);
}

void GoldDisplay::WhenCreated() {
    if (BuyButton) {
        BuyButton->onClick().Add(this, &GoldDisplay::OnBuyButtonClick);
    }
    UI::OnPopupClosed.Add(this, &GoldDisplay::Refresh);
}

void GoldDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    UI::OnPopupClosed.Remove(this, &GoldDisplay::Refresh);
}

void MetaResourceDisplay::Refresh() {
    ValueField->SetText(StringExtensions::ToCurrenyString(Profile().Resources().GetResourceCount(Config.Get())));
}

void MetaResourceDisplay::OnResourceChanged(const std::string& resourceId) {
    // The event names the resource that changed, so changes of other resources are passed over; an
    // unset Config matches none.
    if (Config && Config->Id() == resourceId) {
        Refresh();
    }
}

void MetaResourceDisplay::WhenEnabled() {
    // The base draws the current count first; later changes then arrive through the event.
    RefreshableUI::WhenEnabled();
    if (HasProfile()) {
        Profile().Resources().OnResourceChanged.Add(this, &MetaResourceDisplay::OnResourceChanged);
    }
}

void MetaResourceDisplay::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    // The event belongs to the profile's resources, so without a profile there is nothing to
    // leave.
    if (HasProfile()) {
        Profile().Resources().OnResourceChanged.Remove(this, &MetaResourceDisplay::OnResourceChanged);
    }
}

bool XCoinDisplay::MainMenuShopActivated::Show() const {
    return TabSelector::GetLastIndex() == ShopIndex;
}

void XCoinDisplay::Refresh() {
    const int32_t coins = Profile().Purchases().XCoin();
    ValueField->SetText(StringExtensions::ToCurrenyString(coins));
    // An unset condition counts as allowing. With 0 coins the container is hidden whatever the
    // condition says; with 1 coin and no condition it shows.
    const bool allowed = !CanShow || CanShow->Show();
    Container->SetActive(coins >= 1 && allowed);
}

// Both arguments are ignored, because Refresh reads the balance from the profile again.
void XCoinDisplay::OnXCoinChanged(int32_t, int32_t) {
    Refresh();
}

void XCoinDisplay::OnBuyButtonClick() {
    const ::game::XCoinConfig* config = Profile().Purchases().XCoinConfig();
    // Without a configuration, or with an empty shop address in it, the click does nothing.
    if (!config || config->ShopUrl.empty()) {
        return;
    }
    Browser::OpenUrl(config->ShopUrl);
}

void XCoinDisplay::WhenCreated() {
    UI::OnPopupClosed.Add(this, &XCoinDisplay::Refresh);
}

void XCoinDisplay::WhenEnabled() {
    RefreshableUI::WhenEnabled();
    if (HasProfile()) {
        // Exactly one subscription, however often the display is enabled.
        Profile().Purchases().OnXCoinChanged().Remove(this, &XCoinDisplay::OnXCoinChanged);
        Profile().Purchases().OnXCoinChanged().Add(this, &XCoinDisplay::OnXCoinChanged);
    }
}

void XCoinDisplay::WhenDisabled() {
    RefreshableUI::WhenDisabled();
    if (HasProfile()) {
        Profile().Purchases().OnXCoinChanged().Remove(this, &XCoinDisplay::OnXCoinChanged);
    }
}

void XCoinDisplay::WhenDestroyed() {
    RefreshableUI::WhenDestroyed();
    UI::OnPopupClosed.Remove(this, &XCoinDisplay::Refresh);
}

}

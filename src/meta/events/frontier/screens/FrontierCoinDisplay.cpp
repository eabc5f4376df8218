/*
 * Keeps a text showing one balance from the profile's frontier data. The base class runs the whole
 * cycle: creation hooks Refresh to the closed-popup event and to the balance's own event, Refresh
 * asks the concrete kind for its number and writes it, and destruction unhooks both. A kind
 * supplies where the number is read and which event reports it, so its Subscribe and Unsubscribe
 * must name the same event and handler.
 */
#include "meta/events/frontier/screens/FrontierCoinDisplay.h"

#include "engine/reflect/Describe.h"
#include "meta/events/frontier/FrontierComponent.h"
#include "meta/events/frontier/FrontierPartShop.h"
#include "meta/events/frontier/FrontierPartSkills.h"
#include "meta/menu/UI.h"
#include "presentation/localisation/Text.h"

#include <string>

namespace game {

DESCRIBE(FrontierCoinDisplay, Component) {
    FIELD(ValueText);
}

DESCRIBE(FrontierShopCoinDisplay, FrontierCoinDisplay) {}
DESCRIBE(FrontierShopGoldCoinDisplay, FrontierCoinDisplay) {}
DESCRIBE(FrontierUpgradeCoinDisplay, FrontierCoinDisplay) {}

void FrontierCoinDisplay::WhenCreated() {
    // Hooked outside the profile check, so a display created without a profile still redraws on
    // popups closed after one exists.
    UI::OnPopupClosed.Add(this, &FrontierCoinDisplay::Refresh);
    if (HasProfile()) {
        Subscribe(Profile().Frontier());
    }
}

void FrontierCoinDisplay::WhenDestroyed() {
    UI::OnPopupClosed.Remove(this, &FrontierCoinDisplay::Refresh);
    if (HasProfile()) {
        Unsubscribe(Profile().Frontier());
    }
    // This override replaces the base teardown, which therefore runs only through this call.
    RefreshableUI::WhenDestroyed();
}

void FrontierCoinDisplay::Refresh() {
    // With no profile or no text the label keeps its last content.
    if (HasProfile() && ValueText) {
        ValueText->SetText(std::to_string(Balance(Profile().Frontier())));
    }
}

std::int32_t FrontierShopCoinDisplay::Balance(FrontierComponent& frontier) const {
    return frontier.Shop().Coin();
}

void FrontierShopCoinDisplay::Subscribe(FrontierComponent& frontier) {
    frontier.Shop().OnCurrencyChanged.Add(this, &FrontierShopCoinDisplay::Refresh);
}

void FrontierShopCoinDisplay::Unsubscribe(FrontierComponent& frontier) {
    frontier.Shop().OnCurrencyChanged.Remove(this, &FrontierShopCoinDisplay::Refresh);
}

std::int32_t FrontierShopGoldCoinDisplay::Balance(FrontierComponent& frontier) const {
    return frontier.Shop().GoldCoin();
}

void FrontierShopGoldCoinDisplay::Subscribe(FrontierComponent& frontier) {
    // The shop has one event for both of its balances, so each time it fires the shop coin and
    // gold coin displays both redraw.
    frontier.Shop().OnCurrencyChanged.Add(this, &FrontierShopGoldCoinDisplay::Refresh);
}

void FrontierShopGoldCoinDisplay::Unsubscribe(FrontierComponent& frontier) {
    frontier.Shop().OnCurrencyChanged.Remove(this, &FrontierShopGoldCoinDisplay::Refresh);
}

std::int32_t FrontierUpgradeCoinDisplay::Balance(FrontierComponent& frontier) const {
    return frontier.Skills().Coin();
}

void FrontierUpgradeCoinDisplay::Subscribe(FrontierComponent& frontier) {
    frontier.Skills().OnCoinChanged.Add(this, &FrontierUpgradeCoinDisplay::Refresh);
}

void FrontierUpgradeCoinDisplay::Unsubscribe(FrontierComponent& frontier) {
    frontier.Skills().OnCoinChanged.Remove(this, &FrontierUpgradeCoinDisplay::Refresh);
}

}

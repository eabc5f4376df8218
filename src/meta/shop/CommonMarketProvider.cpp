/*
 * Answers the market screens from the configuration and the component that Market() returns. Both
 * are fetched anew at each call, and without a configuration the texts come back empty and the
 * images null. Purchases do not pass through here: the screens get the products themselves and buy
 * through them.
 */
#include "meta/shop/CommonMarketProvider.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/menu/UI.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/shop/CommonMarketComponent.h"
#include "meta/shop/CommonMarketProduct.h"
#include "meta/shop/IPrice.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(CommonMarketProvider, IMarketProvider) {}

DESCRIBE(IMarketProvider) {}

namespace {

// Null when there is no configuration, no counter, or a counter whose price type cannot tell the
// player's amount.
const IPriceWithPlayerAmount* CounterAmount(const CommonMarketConfig* config) {
    return config ? dynamic_cast<const IPriceWithPlayerAmount*>(config->Counter.Get()) : nullptr;
}

}

// A missing configuration counts as unlocked.
bool CommonMarketProvider::IsUnlocked() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    return !config || QuestConditionChecker::IsMetSafe(config->UnlockCondition.Get());
}

std::string CommonMarketProvider::GetTitle() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    return config ? Localized(config->Title) : std::string();
}

std::string CommonMarketProvider::GetTabTitle() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    return config ? Localized(config->TabTitle) : std::string();
}

Ref<engine::Sprite> CommonMarketProvider::GetSplashImage() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    return config ? config->SplashImage : nullptr;
}

bool CommonMarketProvider::HasCounter() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    return config && config->Counter;
}

// HasCounter has already ruled out a missing configuration and a missing counter, so both can be
// dereferenced.
Ref<engine::Sprite> CommonMarketProvider::GetCounterIcon() const {
    return HasCounter() ? Market().MarketConfig()->Counter->Icon() : nullptr;
}

// Can be empty even when HasCounter is true, since a counter without a player amount still has an
// icon.
std::string CommonMarketProvider::GetCounterAmountUI() const {
    const IPriceWithPlayerAmount* counter = CounterAmount(Market().MarketConfig());
    return counter ? counter->PlayerAmountString() : std::string();
}

void CommonMarketProvider::GoToCounter() const {
    const CommonMarketConfig* config = Market().MarketConfig();
    if (config && config->HasCounterGoTo) {
        UI::OpenWindow(config->CounterGoTo);
    }
}

int32_t CommonMarketProvider::GetRemainTime() const {
    return Market().RemainTime();
}

// Builds a new list because a vector of the derived product refs does not convert to one of the
// interface; the products themselves are shared with the market.
std::vector<Ref<IMarketProduct>> CommonMarketProvider::GetProducts() const {
    std::vector<Ref<IMarketProduct>> products;
    for (const Ref<CommonMarketProduct>& product : Market().GetProducts()) {
        products.push_back(product);
    }
    return products;
}

// The button depends only on a configured price, not on whether the player can pay it.
bool CommonMarketProvider::HasRefreshButton() const {
    return static_cast<bool>(GetRefreshPrice());
}

Ref<IPrice> CommonMarketProvider::GetRefreshPrice() const {
    return Market().GetRefreshPrice();
}

void CommonMarketProvider::RefreshProductsPaid() {
    Market().RefreshProductsPaid();
}

// Does nothing while the active period is the current one, so it can be called repeatedly.
void CommonMarketProvider::TryRefreshProductsByTime() {
    Market().TryRefreshProductsByTime();
}

}

/*
 * Opens the markets popup and ties its tabs to one shared market view. SetTo makes the tabs in
 * market order, so an index means the same place in VisibleMarkets and TabsList. Taps and
 * SelectMarket both end in SelectTab, which moves the mark and hands the market to the view.
 */
#include "meta/shop/MarketTabsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IMarketProvider.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MarketTabButtonUI.h"
#include "meta/shop/MarketUI.h"
#include "meta/shop/MarketsConfig.h"

namespace game {

DESCRIBE(MarketTabsUI, Component) {
    FIELD(MarketUI);
    FIELD(TabsContent);
}

Handle<MarketTabsUI> MarketTabsUI::Open() {
    if (!HasProfile() || !Profile().MainShop().Markets) {
        return nullptr;
    }
    const MarketsConfig& markets = *Profile().MainShop().Markets;
    const Handle<MarketTabsUI> popup = UI::ShowPopup(markets.UI);
    if (popup) {
        popup->SetTo(markets.Markets);
    }
    return popup;
}

void MarketTabsUI::WhenCreated() {
    TabUis.Init(TabsContent);
}

void MarketTabsUI::SetTo(const std::vector<Ref<IMarketProvider>>& markets) {
    VisibleMarkets = markets;
    TabsList.clear();
    for (size_t index = 0; index < VisibleMarkets.size(); ++index) {
        const Handle<MarketTabButtonUI> tab = TabUis.Get(static_cast<int>(index));
        // The index is captured by value, so each tab keeps its own number after the loop moves
        // on.
        const int32_t tabIndex = static_cast<int32_t>(index);
        tab->SetTo(VisibleMarkets[index], [popup = Handle<MarketTabsUI>(this), tabIndex] {
            if (popup) {
                popup->SelectTab(tabIndex);
            }
        });
        TabsList.push_back(tab);
    }
    TabUis.DisableStartsWith(static_cast<int>(VisibleMarkets.size()));
    // Without markets, the range check in SelectTab makes this call do nothing.
    SelectTab(0);
}

void MarketTabsUI::SelectMarket(MarketType type) {
    for (size_t index = 0; index < TabsList.size(); ++index) {
        if (TabsList[index]->Market && TabsList[index]->Market->Type() == type) {
            SelectTab(static_cast<int32_t>(index));
            return;
        }
    }
}

void MarketTabsUI::SelectTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(TabsList.size())) {
        return;
    }
    // The old index can be -1 before the first selection, or lie past the end after a shorter list
    // was set: 3 from four tabs does not fit two. In both cases there is no mark to remove.
    if (SelectedTabIndex >= 0 && SelectedTabIndex < static_cast<int32_t>(TabsList.size())) {
        TabsList[SelectedTabIndex]->SetSelected(false);
    }
    SelectedTabIndex = index;
    TabsList[index]->SetSelected(true);
    MarketUI->SetTo(TabsList[index]->Market);
}

}

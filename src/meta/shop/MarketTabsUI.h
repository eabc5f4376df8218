#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/MarketType.h"

#include <vector>

namespace game {

class IMarketProvider;
class MarketTabButtonUI;
class MarketUI;

/// The markets popup: a tab per configured market over the view of the selected one.
class MarketTabsUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::MarketUI> MarketUI;
    Handle<Transform> TabsContent;
    std::vector<Ref<IMarketProvider>> VisibleMarkets;
    std::vector<Handle<MarketTabButtonUI>> TabsList;
    int32_t SelectedTabIndex = -1;
    BehavioursPoolList<MarketTabButtonUI> TabUis;

    /// Opens the markets popup of the current profile's configuration; none without one.
    static Handle<MarketTabsUI> Open();

    void SetTo(const std::vector<Ref<IMarketProvider>>& markets);
    /// The first tab of that type; nothing when none has it.
    void SelectMarket(MarketType type);
    void SelectTab(int32_t index);

private:
    void WhenCreated() override;
};

}

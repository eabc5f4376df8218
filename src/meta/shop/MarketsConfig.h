#pragma once

#include "engine/reflect/Asset.h"
#include "engine/scene/SceneObject.h"

#include <vector>

namespace game {

class FeatureConfig;
class IMarketProvider;
class MarketTabsUI;

/// The resource markets: the gate that opens them, their popup and the markets in tab order.
/// Content: configs/Shop/MarketsConfig.
class MarketsConfig final : public Asset {
public:
    Ref<FeatureConfig> Feature;  ///< Optional: without it the markets are always open.
    Handle<MarketTabsUI> UI;
    std::vector<Ref<IMarketProvider>> Markets;
};

}

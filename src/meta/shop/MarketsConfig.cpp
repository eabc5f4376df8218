/*
 * Registers the markets asset's fields with reflection, where only the gating feature may be left
 * out.
 */
#include "meta/shop/MarketsConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/shop/IMarketProvider.h"
#include "meta/shop/MarketTabsUI.h"

namespace game {

DESCRIBE(MarketsConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(UI);
    FIELD(Markets);
}

}

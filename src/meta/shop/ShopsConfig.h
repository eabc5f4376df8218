#pragma once

#include "engine/reflect/Asset.h"

namespace game {

class FeatureConfig;
class MainShopConfig;

/// The shops of the shop tab: the gate that unlocks them and the main shop. Content: configs/Shop/ShopsConfig.
class ShopsConfig final : public Asset {
public:
    Ref<FeatureConfig> Feature;  ///< Optional: without it the shop is always open.
    Ref<game::MainShopConfig> MainShopConfig;
};

}

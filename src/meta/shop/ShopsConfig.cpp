/*
 * Binds the shop's gate and main shop to content; only the gate is optional.
 */
#include "meta/shop/ShopsConfig.h"

#include "engine/reflect/Describe.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/shop/MainShopConfig.h"

namespace game {

DESCRIBE(ShopsConfig, Asset) {
    FIELD(Feature).Optional();
    FIELD(MainShopConfig);
}

}

/*
 * Picks the shop and markets configurations out of the profile's assets in Init, and on request
 * gathers the purchase products of the main shop's categories. GetPurchaseProducts depends on Init
 * having run: without a shop configuration it answers an empty list.
 */
#include "meta/shop/MainShopComponent.h"

#include "meta/payments/IPurchaseProduct.h"
#include "meta/profile/ProfileComponentList.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/MarketsConfig.h"
#include "meta/shop/ShopsConfig.h"

namespace game {

PROFILE_COMPONENT(MainShop, MainShopComponent);

void MainShopComponent::Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) {
    ProfileComponentBase::Init(data, configs);
    for (const Ref<Asset>& asset : configs) {
        // The loop runs to the end, so of several assets of one type the last is kept.
        if (Ref<ShopsConfig> shops = Cast<ShopsConfig>(asset)) {
            Shops = shops;
        }
        if (Ref<MarketsConfig> markets = Cast<MarketsConfig>(asset)) {
            Markets = markets;
        }
    }
}

std::vector<Ref<IPurchaseProduct>> MainShopComponent::GetPurchaseProducts() {
    std::vector<Ref<IPurchaseProduct>> products;
    if (!Shops || !Shops->MainShopConfig) {
        return products;
    }
    for (const Ref<MainShopConfig::ICategory>& category : Shops->MainShopConfig->Categories) {
        if (!category) {
            continue;
        }
        // The list is returned by value, so moving its references out leaves the category's own
        // items untouched.
        for (Ref<IPurchaseProduct>& product : category->GetPurchaseProducts()) {
            products.push_back(std::move(product));
        }
    }
    return products;
}

}

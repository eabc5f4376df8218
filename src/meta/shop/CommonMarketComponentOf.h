#pragma once

#include "meta/profile/ProfileComponentBase.h"
#include "meta/shop/CommonMarketComponent.h"
#include "meta/shop/CommonMarketProduct.h"

namespace game {

/// A market as a profile component: TSelf::Model is its saved state, TConfig its configuration and TProduct the class
/// of its products. The load hook builds the products, the save hook stores the maps and the main menu starts a
/// period that is due.
template <class TSelf, class TConfig, class TProduct>
class CommonMarketComponentOf : public ProfileComponentWithModel<TSelf, TConfig>, public CommonMarketComponent {
public:
    void Load() override {
        MarketModel().ReadMaps();
        InitializeProducts();
    }
    void BeforeSave() override { MarketModel().StoreMaps(); }
    void BeforeMainMenuLoaded() override { TryRefreshProductsByTime(); }

    CommonMarketModel& MarketModel() const override { return this->Data(); }
    const CommonMarketConfig* MarketConfig() const override { return this->Config().Get(); }
    Ref<CommonMarketProduct> CreateNewProduct(int32_t slot, Ref<CommonMarketProductInfo> info) override {
        return New<TProduct>(*this, slot, std::move(info));
    }
};

}

#pragma once

#include "meta/shop/CommonMarketComponentOf.h"
#include "meta/shop/CommonMarketProvider.h"

namespace game {

/// The configuration of the gems market.
class GemsMarketConfig final : public CommonMarketConfig {};

class GemsMarketComponent;

/// A product of the gems market.
class GemsMarketProduct final : public CommonMarketProduct {
public:
    using CommonMarketProduct::CommonMarketProduct;
};

/// The gems market: a market sold from under "BlackMarket".
class GemsMarketComponent final
    : public CommonMarketComponentOf<GemsMarketComponent, GemsMarketConfig, GemsMarketProduct> {
public:
    /// Saved under "GemsMarket".
    class Model final : public CommonMarketModel {};

    std::string AnalyticsSource() const override { return "BlackMarket"; }
};

/// The gems market of the current profile, as the market screens see it.
class GemsMarketProvider final : public CommonMarketProvider {
public:
    MarketType Type() const override { return MarketType::Gems; }
    CommonMarketComponent& Market() const override;
};

}

#pragma once

#include "meta/shop/CommonMarketComponentOf.h"
#include "meta/shop/CommonMarketProvider.h"

namespace game {

/// The configuration of the clan market.
class ClanMarketConfig final : public CommonMarketConfig {};

class ClanMarketComponent;

/// A product of the clan market.
class ClanMarketProduct final : public CommonMarketProduct {
public:
    using CommonMarketProduct::CommonMarketProduct;
};

/// The clan market: a market sold from under "ClanMarket".
class ClanMarketComponent final
    : public CommonMarketComponentOf<ClanMarketComponent, ClanMarketConfig, ClanMarketProduct> {
public:
    /// Saved under "ClanMarket".
    class Model final : public CommonMarketModel {};

    std::string AnalyticsSource() const override { return "ClanMarket"; }
};

/// The clan market of the current profile, as the market screens see it.
class ClanMarketProvider final : public CommonMarketProvider {
public:
    MarketType Type() const override { return MarketType::Clan; }
    CommonMarketComponent& Market() const override;
};

}

#pragma once

#include "meta/shop/CommonMarketComponentOf.h"
#include "meta/shop/CommonMarketProvider.h"

namespace game {

/// The configuration of the daily-competitions market.
class DailyCompetitionsMarketConfig final : public CommonMarketConfig {};

class DailyCompetitionsMarketComponent;

/// A product of the daily-competitions market.
class DailyCompetitionsMarketProduct final : public CommonMarketProduct {
public:
    using CommonMarketProduct::CommonMarketProduct;
};

/// The daily-competitions market: a market sold from under "DailyCompMarket".
class DailyCompetitionsMarketComponent final
    : public CommonMarketComponentOf<DailyCompetitionsMarketComponent, DailyCompetitionsMarketConfig,
                                     DailyCompetitionsMarketProduct> {
public:
    /// Saved under "DailyCompetitionsMarket".
    class Model final : public CommonMarketModel {};

    std::string AnalyticsSource() const override { return "DailyCompMarket"; }
};

/// The daily-competitions market of the current profile, as the market screens see it.
class DailyCompetitionsMarketProvider final : public CommonMarketProvider {
public:
    MarketType Type() const override { return MarketType::DailyCompetitions; }
    CommonMarketComponent& Market() const override;
};

}

#pragma once

#include "meta/shop/IMarketProduct.h"
#include "meta/shop/IMarketProvider.h"

#include <cstdint>

namespace game {

class FrontierComponent;

/// One item of the frontier shop as the shared market window shows and buys it.
class FrontierMarketProduct final : public IMarketProduct {
public:
    FrontierMarketProduct(FrontierComponent& frontier, std::int32_t index) : Index(index), _frontier(frontier) {}

    std::int32_t Index;

    Ref<IReward> GetReward() const override;
    Ref<IPrice> GetPrice() const override;
    bool HasDiscount() const override { return false; }
    float GetDiscountAmount() const override { return 0.0f; }
    bool IsUnlocked() const override { return true; }
    std::string GetLockedDescription() const override { return {}; }
    bool IsSoldOut() const override;
    std::string GetSoldOutDescription() const override;
    /// Short of coins it says so and grants nothing.
    Ref<ReceivedRewards> Buy() override;

private:
    FrontierComponent& _frontier;
};

/// The frontier shop in the shared market window: every item of the shop, in order, with no timer or redraw.
class FrontierMarketProvider final : public IMarketProvider {
public:
    explicit FrontierMarketProvider(FrontierComponent& frontier) : _frontier(frontier) {}

    MarketType Type() const override { return MarketType::Frontier; }
    bool IsUnlocked() const override { return true; }
    std::string GetTitle() const override;
    std::string GetTabTitle() const override;
    Ref<engine::Sprite> GetSplashImage() const override;
    bool HasCounter() const override { return false; }
    Ref<engine::Sprite> GetCounterIcon() const override { return nullptr; }
    std::string GetCounterAmountUI() const override { return {}; }
    void GoToCounter() const override {}
    bool HasTimer() const override { return false; }
    int32_t GetRemainTime() const override { return 0; }
    std::vector<Ref<IMarketProduct>> GetProducts() const override;
    bool HasRefreshButton() const override { return false; }
    Ref<IPrice> GetRefreshPrice() const override { return nullptr; }
    void RefreshProductsPaid() override {}
    void TryRefreshProductsByTime() override {}

private:
    FrontierComponent& _frontier;
};

}

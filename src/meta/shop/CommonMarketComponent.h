#pragma once

#include "meta/shop/CommonMarketConfig.h"
#include "meta/shop/CommonMarketModel.h"

#include <string>
#include <vector>

namespace game {

class CommonMarketProduct;
class ReceivedRewards;

/// What every resource market does over its saved model and its configuration: it sets up the products of a period,
/// draws the random slots and the discounts anew when a period starts or an early redraw is paid, and sells each
/// product up to its limit. The concrete markets give the model, the configuration, the analytics source and their
/// product class.
class CommonMarketComponent {
public:
    virtual ~CommonMarketComponent() = default;

    /// One per slot, in slot order; none for a random slot that the pool could not fill.
    std::vector<Ref<CommonMarketProduct>> Products;

    virtual std::string AnalyticsSource() const = 0;
    virtual Ref<CommonMarketProduct> CreateNewProduct(int32_t slot, Ref<CommonMarketProductInfo> info) = 0;
    virtual CommonMarketModel& MarketModel() const = 0;
    /// None without a configuration.
    virtual const CommonMarketConfig* MarketConfig() const = 0;

    int32_t RemainTime() const;
    int32_t DesiredNum() const;
    int32_t ActiveNum() const { return MarketModel().ActiveNum; }
    int32_t StartTimestamp() const;
    int32_t EndTimestamp() const;

    /// The products whose show condition is met, in slot order.
    std::vector<Ref<CommonMarketProduct>> GetProducts() const;
    int32_t GetSoldCount(int32_t slot) const;
    /// None when nothing was bought.
    Ref<ReceivedRewards> BuyProduct(int32_t slot);
    Ref<IPrice> GetRefreshPrice() const;
    void RefreshProductsPaid();
    void TryRefreshProductsByTime();
    void RefreshProducts();
    /// Builds the products from the saved state.
    void InitializeProducts();

private:
    void InitializeRandomProducts();
    void RedrawRandomProducts();
    void RedrawDiscounts();
    Ref<CommonMarketProductInfo> InfoOfSlot(int32_t slot) const;
    std::vector<int32_t> RandomSlots() const;
};

}

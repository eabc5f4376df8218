#pragma once

#include "meta/shop/IMarketProduct.h"
#include "meta/shop/MarketType.h"

#include <vector>

namespace engine {
class Sprite;
}

namespace game {

/// A market as the market screens see it: its titles and art, its currency counter, its period timer, the early
/// redraw and its products.
class IMarketProvider : public virtual Object {
public:
    virtual MarketType Type() const = 0;
    virtual bool IsUnlocked() const = 0;
    virtual std::string GetTitle() const = 0;
    virtual std::string GetTabTitle() const = 0;
    virtual Ref<engine::Sprite> GetSplashImage() const = 0;
    virtual bool HasCounter() const = 0;
    virtual Ref<engine::Sprite> GetCounterIcon() const = 0;
    virtual std::string GetCounterAmountUI() const = 0;
    virtual void GoToCounter() const = 0;
    virtual bool HasTimer() const = 0;
    /// Seconds until the next period.
    virtual int32_t GetRemainTime() const = 0;
    virtual std::vector<Ref<IMarketProduct>> GetProducts() const = 0;
    virtual bool HasRefreshButton() const = 0;
    /// None: no early redraw.
    virtual Ref<IPrice> GetRefreshPrice() const = 0;
    virtual void RefreshProductsPaid() = 0;
    /// Starts the current period when it has not been started yet.
    virtual void TryRefreshProductsByTime() = 0;
};

}

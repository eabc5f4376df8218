/*
 * Adapts a market component to the interface of the market screens. A concrete provider names its
 * market through Market(), as ClanMarketProvider does, and the overrides here read everything else
 * from that component.
 */
#pragma once

#include "meta/shop/IMarketProvider.h"

namespace game {

class CommonMarketComponent;

/// Shows a market of the current profile to the market screens.
class CommonMarketProvider : public IMarketProvider {
public:
    /// The market of the current profile.
    virtual CommonMarketComponent& Market() const = 0;

    bool IsUnlocked() const override;
    std::string GetTitle() const override;
    std::string GetTabTitle() const override;
    Ref<engine::Sprite> GetSplashImage() const override;
    bool HasCounter() const override;
    Ref<engine::Sprite> GetCounterIcon() const override;
    std::string GetCounterAmountUI() const override;
    void GoToCounter() const override;
    // Fixed at true because these markets run in periods; GetRemainTime gives the seconds left.
    bool HasTimer() const override { return true; }
    int32_t GetRemainTime() const override;
    std::vector<Ref<IMarketProduct>> GetProducts() const override;
    bool HasRefreshButton() const override;
    Ref<IPrice> GetRefreshPrice() const override;
    void RefreshProductsPaid() override;
    void TryRefreshProductsByTime() override;
};

}

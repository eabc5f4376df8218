#pragma once

#include "engine/scene/Component.h"
#include "meta/shop/ShopType.h"

#include <map>
#include <vector>

namespace game {

class MainShopScreen;
class PowerFundUI;
class ShopsTabButton;
class TabBarUI;
class VipShopUI;

/// The bar of the shop tab that switches between the main shop, the VIP shop and the power fund. Each time it is
/// shown it turns to a shop whose badge calls.
class ShopTabs final : public Component {
public:
    Handle<TabBarUI> TabBar;
    Handle<MainShopScreen> MainShopUI;
    Handle<game::VipShopUI> VipShopUI;      ///< Optional.
    Handle<game::PowerFundUI> PowerFundUI;  ///< Optional.
    std::vector<Handle<ShopsTabButton>> Tabs;
    std::map<ShopType, int> TabBarIndexesByType;

    /// Selects the tab of a shop, when the bar has one.
    void SelectShop(ShopType type);
    /// The first tab whose general badge is on, else the first whose ads badge is on; else the selection stays.
    void TrySelectShopWithNotification();

protected:
    void WhenCreated() override;
    void WhenEnabled() override;

private:
    /// Maps the tab's shop to the index of its button in the bar; a missing button or a repeated shop is logged.
    void MapTab(const ShopsTabButton& tab);
};

}

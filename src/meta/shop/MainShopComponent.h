#pragma once

#include "meta/profile/ProfileComponentBase.h"

namespace game {

class MarketsConfig;
class ShopsConfig;

/// Holds the shop configurations of the profile and lists the items of the main shop's plain and daily categories as
/// real-money products, so that a purchase interrupted by a restart is found again. It keeps no state of its own.
class MainShopComponent final : public ProfileComponentBase {
public:
    Ref<ShopsConfig> Shops;      ///< None when the configurations have none.
    Ref<MarketsConfig> Markets;  ///< None when the configurations have none.

    void Init(ProfileComponentModelContainer& data, const ProfileConfigs& configs) override;
    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;
};

}

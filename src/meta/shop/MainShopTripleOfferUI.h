#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/shop/MainShopItemUI.h"
#include "meta/shop/MainShopTripleOfferRewardUI.h"

namespace game {

class ShopTripleOfferConfig;

/// The card of the running triple offer: the drawn rewards side by side, each bought on its own. The card itself
/// takes no taps.
class MainShopTripleOfferUI final : public MainShopItemUI {
public:
    Handle<Transform> RewardsContainer;
    BehavioursPoolList<MainShopTripleOfferRewardUI> RewardUis;
    Ref<ShopTripleOfferConfig> Offer;

    void RefreshPrice() override;
    void OnTap() override {}
    void OnBuy(int32_t rewardIndex);

protected:
    void WhenCreated() override;
};

}

#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/shop/MainShopItemUI.h"

namespace engine {
class Image;
}

namespace game {

class ItemIconUI;

/// The card of a running pack offer, or of one item of a group offer: its rewards, its background and how many are
/// left in this run. It buys through the wallet itself.
class MainShopPackOfferUI final : public MainShopItemUI {
public:
    Handle<engine::Image> Back;  ///< Optional.
    Handle<Transform> ItemsContainer;
    Handle<Text> LimitText;
    BehavioursPoolList<ItemIconUI> ItemUis;
    int32_t PlacementIndex = -1;
    int32_t LimitIndex = 0;

    void RefreshPrice() override;
    void OnTap() override;

protected:
    void WhenCreated() override;
};

}

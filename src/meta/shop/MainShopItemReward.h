#pragma once

#include "meta/shop/MainShopItemUI.h"

namespace game {

class ItemIconUI;

/// A shop card that also shows the item's reward with its icon and caption.
class MainShopItemReward : public MainShopItemUI {
public:
    Handle<Text> RewardCaption;  ///< Optional.
    Handle<ItemIconUI> Reward;   ///< Optional: the first item icon under the card.

    void RefreshPrice() override;

protected:
    void WhenCreated() override;
};

}

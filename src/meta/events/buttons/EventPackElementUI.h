#pragma once

#include "meta/shop/MainShopItemUI.h"

#include <string>

namespace game {

class ItemListUI;

/// A card of an event's pack popup: the shop card with the item's rewards, its sale and the purchases left.
class EventPackElementUI final : public MainShopItemUI {
public:
    Handle<Text> Sale;
    Handle<Text> RemainPurchasesCount;
    Handle<ItemListUI> Rewards;
    std::string RemainPurchaseCountStr = "event_pack.remain_purchases";  ///< Key with {0}, the purchases left.

    void RefreshPrice() override;
};

}

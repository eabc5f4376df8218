#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/MainShopConfig.h"

#include <vector>

namespace game {

class MainShopItemUI;

/// A block of the main shop: one card per item of its category, made from the item's own card or the block's default
/// card, beside it. Cards that the template already holds are used first.
class MainShopCategoryUI : public BehaviourWithPlayerProfile {
public:
    Handle<MainShopItemUI> ItemUI;  ///< The default card; new cards become its siblings.
    std::vector<Handle<MainShopItemUI>> Items;
    game::CategoryType CategoryType = game::CategoryType::None;

    /// Fills the block from its category and answers its cards.
    virtual std::vector<Handle<MainShopItemUI>> Init(MainShopConfig::ICategory& category);
    virtual void Refresh() {}

private:
    Handle<MainShopItemUI> CardAt(size_t index, const ShopItemConfig& item);
};

}

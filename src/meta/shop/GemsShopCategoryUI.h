#pragma once

#include "meta/shop/MainShopCategoryUI.h"

namespace game {

/// The gems block: its sale mark shows while some pack of it still doubles its first purchase.
class GemsShopCategoryUI final : public MainShopCategoryUI {
public:
    Handle<SceneObject> SalePanel;

    void Refresh() override;
};

}

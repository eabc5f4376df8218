#pragma once

#include "meta/shop/MainShopCategoryUI.h"

namespace game {

class MainShopOfferScrollerUI;

/// The block of the one-time offers: its cards are the carousel's pages, which decide the offer each shows.
class MainShopCategoryOfferUI final : public MainShopCategoryUI {
public:
    Handle<MainShopOfferScrollerUI> Scroller;

    std::vector<Handle<MainShopItemUI>> Init(MainShopConfig::ICategory& category) override;
};

}

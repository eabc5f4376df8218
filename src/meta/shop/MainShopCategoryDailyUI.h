#pragma once

#include "meta/shop/MainShopCategoryUI.h"

namespace engine {
class ScrollView;
}

namespace game {

/// The daily chain: every card up to the first item not bought is open, the rest are locked, and the row scrolls to
/// the card after the open one.
class MainShopCategoryDailyUI final : public MainShopCategoryUI {
public:
    Handle<engine::ScrollView> Scroll;

    void Refresh() override;

private:
    void WhenStarted() override;
    void ScrollToChild(size_t index) const;
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/CategoryType.h"

#include <vector>

namespace game {

class MainShopCategoryUI;
class MainShopConfig;
class MainShopItemUI;
class ReceivedRewards;
class ScrollToTarget;
class ShopItemConfig;

/// The main shop: one block per category of the main shop configuration that can be shown, in configuration order.
/// A card's selection is bought through the wallet; the rewards are shown and every card and block is redrawn. A card
/// that is no longer valid rebuilds the whole list.
class MainShopScreen final : public BehaviourWithPlayerProfile {
public:
    Handle<Transform> CategoriesParent;
    Handle<game::ScrollToTarget> ScrollToTarget;
    std::vector<Handle<MainShopCategoryUI>> Categories;
    std::vector<Handle<MainShopItemUI>> ShopItems;

    /// Rebuilds every block.
    void Init();
    /// Redraws the cards and blocks, or rebuilds when a card is no longer valid.
    void Refresh();
    void OnSelectItem(const Ref<ShopItemConfig>& item, bool forAds);
    void ShowBuyResult(ReceivedRewards& received);
    /// Scrolls to the index-th shown block of a kind, clamped to those there are.
    void ScrollToCategory(CategoryType type, int index);
    /// The screen on the shop tab while that tab shows; none otherwise.
    static Handle<MainShopScreen> Shown();

private:
    const MainShopConfig* Config() const;
    void AddCard(const Handle<MainShopItemUI>& card);

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;

    static inline Handle<MainShopScreen> _shown;
};

}

/*
 * Adds the reward's icon and caption to the base shop card, redrawing them after the base whenever
 * the price is refreshed.
 */
#include "meta/shop/MainShopItemReward.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/ShopItemConfig.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MainShopItemReward, MainShopItemUI) {
    FIELD(RewardCaption).Optional();
    FIELD(Reward).Optional();
}

void MainShopItemReward::WhenCreated() {
    MainShopItemUI::WhenCreated();
    // An icon that is already assigned wins; the search only fills a gap, and may find none.
    if (!Reward) {
        Reward = GetComponentInChildren<ItemIconUI>();
    }
}

void MainShopItemReward::RefreshPrice() {
    MainShopItemUI::RefreshPrice();
    if (!Item) {
        return;
    }
    const Ref<IReward> reward = Item->GetReward();
    if (!reward) {
        return;
    }
    if (Reward) {
        Reward->Init(reward);
    }
    if (RewardCaption) {
        RewardCaption->SetText(reward->Caption());
    }
}

}

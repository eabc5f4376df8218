/*
 * Builds the shop from its configuration and keeps it in step with purchases. Init makes the
 * category blocks and collects their cards, and AddCard gives each card callbacks leading back to
 * OnSelectItem and Refresh. A selection goes to the wallet, whose callback reaches ShowBuyResult
 * and then Refresh, which redraws in place or starts over with Init. The static _shown is shared
 * by all instances and points to the screen enabled last, until that one is disabled.
 */
#include "meta/shop/MainShopScreen.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ScrollToTarget.h"
#include "meta/menu/UI.h"
#include "meta/payments/PurchaseComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/MainShopCategoryUI.h"
#include "meta/shop/MainShopComponent.h"
#include "meta/shop/MainShopConfig.h"
#include "meta/shop/MainShopItemUI.h"
#include "meta/shop/ShopsConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(MainShopScreen, Component) {
    FIELD(CategoriesParent);
    FIELD(ScrollToTarget);
    METHOD(Refresh);
}

void MainShopScreen::WhenCreated() {
    Init();
}

void MainShopScreen::WhenEnabled() {
    _shown = Handle<MainShopScreen>(this);
    if (HasProfile()) {
        // A real-money purchase is recorded after the reward it granted: a first-purchase mark goes only then.
        Profile().Purchases().OnPurchaseRecorded().Add(*this, &MainShopScreen::Refresh);
    }
    if (!Categories.empty()) {
        Refresh();
    }
}

void MainShopScreen::WhenDisabled() {
    if (HasProfile()) {
        Profile().Purchases().OnPurchaseRecorded().Remove(*this, &MainShopScreen::Refresh);
    }
    // Another screen may have been enabled in the meantime and taken over _shown, so only the
    // current holder clears it.
    if (_shown.Get() == this) {
        _shown = {};
    }
}

Handle<MainShopScreen> MainShopScreen::Shown() {
    return _shown;
}

const MainShopConfig* MainShopScreen::Config() const {
    // Init takes null as a shop without categories, so a missing profile or configuration is not
    // an error here.
    if (!HasProfile() || !Profile().MainShop().Shops) {
        return nullptr;
    }
    return Profile().MainShop().Shops->MainShopConfig.Get();
}

void MainShopScreen::Init() {
    // The old blocks go before the configuration is read, so without a configuration the shop ends
    // up empty and does not keep stale cards.
    for (const Handle<MainShopCategoryUI>& block : Categories) {
        if (block) {
            Destroy(block->GetSceneObject());
        }
    }
    Categories.clear();
    ShopItems.clear();
    const MainShopConfig* config = Config();
    if (!config) {
        return;
    }
    for (const Ref<MainShopConfig::ICategory>& category : config->Categories) {
        // Skipped categories leave no gap: if the second of three cannot be shown, the third one's
        // block sits at index 1 of Categories. Positions here are therefore not configuration
        // indices.
        if (!category || !category->CanShow()) {
            continue;
        }
        const Handle<MainShopCategoryUI> blockTemplate = category->CategoryUI();
        if (!blockTemplate) {
            continue;
        }
        const Handle<MainShopCategoryUI> block = Instantiate(blockTemplate, CategoriesParent);
        Categories.push_back(block);
        for (const Handle<MainShopItemUI>& card : block->Init(*category)) {
            AddCard(card);
        }
    }
}

void MainShopScreen::AddCard(const Handle<MainShopItemUI>& card) {
    // The callbacks hold a handle and test it, so a card that outlives the screen does nothing
    // when tapped.
    const Handle<MainShopScreen> screen(this);
    card->SelectItem = [screen](const Ref<ShopItemConfig>& item, bool forAds) {
        if (screen) {
            screen->OnSelectItem(item, forAds);
        }
    };
    card->RefreshAction = [screen] {
        if (screen) {
            screen->Refresh();
        }
    };
    ShopItems.push_back(card);
}

void MainShopScreen::Refresh() {
    // One invalid card is enough to rebuild, because only Init asks CanShow again and makes new
    // cards. The search is finished before Init clears ShopItems, so the list does not change
    // while it is being walked.
    const bool anyInvalid = std::any_of(ShopItems.begin(), ShopItems.end(),
                                        [](const Handle<MainShopItemUI>& card) { return card && !card->IsValid(); });
    if (anyInvalid) {
        Init();
        return;
    }
    for (const Handle<MainShopItemUI>& card : ShopItems) {
        if (card) {
            card->RefreshPrice();
        }
    }
    for (const Handle<MainShopCategoryUI>& block : Categories) {
        if (block) {
            block->Refresh();
        }
    }
}

void MainShopScreen::OnSelectItem(const Ref<ShopItemConfig>& item, bool forAds) {
    if (!item || !HasProfile()) {
        return;
    }
    // The purchase may end after the screen is gone; the wallet grants it all the same.
    const Handle<MainShopScreen> screen(this);
    auto completed = [screen](ReceivedRewards& received) {
        if (screen) {
            screen->ShowBuyResult(received);
        }
    };
    if (forAds) {
        Profile().Resources().BuyShopItemForAds(*item, completed);
        return;
    }
    Profile().Resources().BuyShopItem(*item, completed);
}

void MainShopScreen::ShowBuyResult(ReceivedRewards& received) {
    UI::ShowRewards(&received);
    Refresh();
}

void MainShopScreen::ScrollToCategory(CategoryType type, int index) {
    std::vector<Handle<MainShopCategoryUI>> shown;
    for (const Handle<MainShopCategoryUI>& block : Categories) {
        if (block && block->CategoryType == type && block->GetSceneObject().IsActiveSelf()) {
            shown.push_back(block);
        }
    }
    if (shown.empty() || !ScrollToTarget) {
        return;
    }
    // The list is known to be non-empty here, which clamp needs: an empty one would give last =
    // -1, below the lower bound 0. With two shown blocks, index 5 becomes 1 and index -1 becomes
    // 0.
    const int last = static_cast<int>(shown.size()) - 1;
    const Handle<MainShopCategoryUI>& target = shown[std::clamp(index, 0, last)];
    ScrollToTarget->ScrollTo(Handle<RectTransform>(&target->GetRectTransform()));
}

}

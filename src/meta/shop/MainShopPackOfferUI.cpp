/*
 * Draws and sells a pack offer, either whole or as one item of a group. RefreshPrice works out the
 * placement and the limit index that OnTap depends on, so a card must be refreshed before it can
 * sell. The purchase goes straight to the player's resources and does not use the base card's
 * SelectItem.
 */
#include "meta/shop/MainShopPackOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(MainShopPackOfferUI, MainShopItemUI) {
    FIELD(Back).Optional();
    FIELD(ItemsContainer);
    FIELD(LimitText);
}

void MainShopPackOfferUI::WhenCreated() {
    MainShopItemUI::WhenCreated();
    // The pool gets its container here, before RefreshPrice takes icons from it.
    ItemUis.Init(ItemsContainer);
}

void MainShopPackOfferUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    MainShopItemUI::RefreshPrice();
    const ShopPackOfferConfig* offer = nullptr;
    const RewardList* rewards = nullptr;
    Ref<Sprite> background;
    if (const auto* pack = dynamic_cast<const ShopPackOfferConfig*>(Item.Get())) {
        offer = pack;
        rewards = &pack->Rewards;
        background = pack->Back;
        LimitIndex = 0;
    } else if (const auto* item = dynamic_cast<const ShopPackOfferGroupItemConfig*>(Item.Get())) {
        offer = item->Group;
        rewards = &item->Rewards;
        const auto& items = offer ? item->Group->Offers : std::vector<Ref<ShopPackOfferGroupItemConfig>>();
        const auto found =
            std::find_if(items.begin(), items.end(), [item](const auto& entry) { return entry.Get() == item; });
        // Index 0 belongs to a whole pack, so group items count from 1: the third entry of a group
        // gets 3.
        LimitIndex = found == items.end() ? 1 : static_cast<int32_t>(found - items.begin()) + 1;
        background = item->Back;
    }
    if (!offer || !rewards || rewards->empty()) {
        return;
    }
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    PlacementIndex = packs.FindPlacementIndexWithOffer(*offer);
    // A negative index means no placement holds the offer; the rewards and limit are not redrawn
    // and OnTap ignores the card.
    if (PlacementIndex < 0) {
        return;
    }
    for (size_t index = 0; index < rewards->size(); ++index) {
        ItemUis.Get(static_cast<int>(index))->Init((*rewards)[index]);
    }
    // Icons are reused between redraws: after 5 rewards, a list of 3 turns off those from index 3
    // on.
    ItemUis.DisableStartsWith(static_cast<int>(rewards->size()));
    if (Back && background) {
        Back->SetSprite(background);
    }
    LimitText->SetText(Localized("shop_ui.offer.popup.limit", packs.GetPackRemainCount(PlacementIndex, LimitIndex),
                                 offer->GetLimit(LimitIndex)));
}

void MainShopPackOfferUI::OnTap() {
    if (!Item || PlacementIndex < 0) {
        return;
    }
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    if (packs.GetPackRemainCount(PlacementIndex, LimitIndex) < 1) {
        UI::ShowGlobalMessage(Localized("shop_ui.pack_offer.popup.out_of_limit"));
        return;
    }
    // BuyShopItem gets just the item and a callback, so the placement and limit are selected
    // beforehand.
    packs.SelectBuyPlacement(PlacementIndex, LimitIndex);
    const Handle<MainShopPackOfferUI> card(this);
    Profile().Resources().BuyShopItem(*Item, [card](ReceivedRewards& received) {
        // Rewards are shown even if the card is gone by now; only the screen refresh needs it.
        UI::ShowRewards(&received);
        if (card && card->RefreshAction) {
            card->RefreshAction();
        }
    });
}

}

/*
 * Fills one view of the triple offer's card. The reward index, not the view's place in the card,
 * selects the icon, the remaining count and the argument of the buy callback.
 */
#include "meta/shop/MainShopTripleOfferRewardUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/ShopTripleOfferComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(MainShopTripleOfferRewardUI, BehaviourWithPlayerProfile) {
    FIELD(ItemIconUI);
    FIELD(PriceText);
    FIELD(LimitText);
}

// The buy callback is called on a tap without a check, so the caller must pass one that is set.
void MainShopTripleOfferRewardUI::SetTo(const ShopTripleOfferConfig& offer, int32_t rewardIndex,
                                        std::function<void(int32_t)> buy) {
    ItemIconUI->Init(offer.RewardAt(rewardIndex));
    ItemIconUI->SetOnTapAction([buy, rewardIndex] { buy(rewardIndex); });
    PriceText->SetText(offer.Price ? offer.Price->AmountText() : std::string());
    const int32_t remain = Profile().ShopTripleOffer().GetRewardRemainCount(rewardIndex);
    LimitText->SetText(Localized("shop_ui.offer.popup.limit", remain, offer.Limit));
}

}

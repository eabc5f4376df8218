/*
 * Fills the triple offer's card with one pooled view per drawn reward and carries a tap through to
 * the wallet. RefreshPrice sets Offer, which OnBuy depends on; after a purchase RefreshAction asks
 * the owner for a redraw.
 */
#include "meta/shop/MainShopTripleOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/ShopTripleOfferComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MainShopTripleOfferUI, MainShopItemUI) {
    FIELD(RewardsContainer);
}

void MainShopTripleOfferUI::WhenCreated() {
    MainShopItemUI::WhenCreated();
    RewardUis.Init(RewardsContainer);
}

void MainShopTripleOfferUI::RefreshPrice() {
    if (!Item) {
        return;
    }
    MainShopItemUI::RefreshPrice();
    // An item of another type leaves Offer null, and OnBuy then refuses to buy.
    Offer = Cast<ShopTripleOfferConfig>(Item);
    if (!Offer) {
        return;
    }
    const Handle<MainShopTripleOfferUI> card(this);
    // The list holds reward indices, not slots: for 4, 0, 2 the first slot shows reward 4, and a
    // tap there buys reward 4.
    const std::vector<int32_t>& shown = Profile().ShopTripleOffer().SelectedRewards();
    for (size_t slot = 0; slot < shown.size(); ++slot) {
        RewardUis.Get(static_cast<int>(slot))->SetTo(*Offer, shown[slot], [card](int32_t rewardIndex) {
            if (card) {
                card->OnBuy(rewardIndex);
            }
        });
    }
    RewardUis.DisableStartsWith(static_cast<int>(shown.size()));
}

void MainShopTripleOfferUI::OnBuy(int32_t rewardIndex) {
    ShopTripleOfferComponent& triples = Profile().ShopTripleOffer();
    if (!Offer || triples.GetRewardRemainCount(rewardIndex) < 1) {
        UI::ShowGlobalMessage(Localized("shop_ui.triple_offer.popup.out_of_limit"));
        return;
    }
    // BuyShopItem gets only the offer, so the chosen reward has to be recorded first.
    triples.SelectBuyReward(rewardIndex);
    const Handle<MainShopTripleOfferUI> card(this);
    Profile().Resources().BuyShopItem(*Offer, [card](ReceivedRewards& received) {
        UI::ShowRewards(&received);
        if (card && card->RefreshAction) {
            card->RefreshAction();
        }
    });
}

}

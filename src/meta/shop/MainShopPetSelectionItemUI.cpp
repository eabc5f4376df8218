/*
 * Fills one pet entry of the popup from the offer. One index picks the reward drawn, the remaining
 * count read from the profile and the argument given to the buy callback, so all three concern the
 * same pet.
 */
#include "meta/shop/MainShopPetSelectionItemUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemIconUI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/IPrice.h"
#include "meta/shop/ShopPetOfferComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MainShopPetSelectionItemUI, BehaviourWithPlayerProfile) {
    FIELD(ItemIconUI);
    FIELD(PriceText);
    FIELD(LimitText);
    FIELD(InfoButton).Optional();
}

void MainShopPetSelectionItemUI::SetTo(const ShopPetOfferConfig& offer, int32_t index,
                                       std::function<void(int32_t)> buy) {
    ItemIconUI->Init(offer.RewardAt(index));
    ItemIconUI->SetOnTapAction([buy, index] { buy(index); });
    PriceText->SetText(offer.Price ? offer.Price->AmountText() : std::string());
    const int32_t remain = Profile().ShopPetOffer().GetRewardRemainCount(index);
    LimitText->SetText(Localized("shop_ui.offer.popup.limit", remain, offer.Limit));
    if (InfoButton) {
        // The popup calls SetTo again on every redraw, so the earlier handler has to go first;
        // otherwise handlers would pile up and one tap would show the info several times.
        InfoButton->onClick().Clear();
        InfoButton->onClick().Add(this, [icon = ItemIconUI] {
            if (icon) {
                icon->ShowItemInfo();
            }
        });
    }
}

}

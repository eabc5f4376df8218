#include "meta/shop/BattleLoseOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"

namespace game {

DESCRIBE(BattleLoseOfferUI, Component) {
    FIELD(MainShopPackOfferUI);
}

void BattleLoseOfferUI::WhenStarted() {
    if (!HasProfile()) {
        Hide();
        return;
    }
    // TODO(feature): in a frontier battle, the frontier event's active offer instead, once the frontier event exists.
    MainShopPackOfferUI->RefreshAction = [view = Handle<BattleLoseOfferUI>(this)] {
        if (view) {
            view->Hide();
        }
    };
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    const int32_t placement = packs.BattleLosePlacementIndex();
    packs.TryActivateOffer(placement, false);
    const Ref<ShopPackOfferConfig> offer = packs.GetActiveOffer(placement);
    if (!offer || !packs.HasOfferToShow(placement)) {
        Hide();
        return;
    }
    MainShopPackOfferUI->Init(offer);
}

void BattleLoseOfferUI::Hide() {
    GetSceneObject().SetActive(false);
}

}

#include "modes/virus_lab/ui/screens/VirusLabLoseUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/EventPackLoseOfferUI.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/ShopPackOfferComponent.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/world/VirusLabBattle.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(VirusLabLoseUI, Component) {
    FIELD(RestartButtons).Optional();
    FIELD(CashShopButton).Optional();
    FIELD(CoinsShopButton).Optional();
    FIELD(Offer).Optional();
    FIELD(FallbackOffer).Optional();
    METHOD(Close);
}

namespace {

void OpenCashShopAfterLoad() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OpenCashShop();
    }
}

void OpenCoinsShopAfterLoad() {
    if (VirusLabBattle::Active) {
        VirusLabBattle::Active->OpenCoinsShop();
    }
}

}

void VirusLabLoseUI::WhenCreated() {
    for (const Handle<game::Button>& button : RestartButtons) {
        if (button) {
            button->onClick().Add(this, &VirusLabLoseUI::Close);
        }
    }
    if (CashShopButton) {
        CashShopButton->onClick().Add(this, &VirusLabLoseUI::RestartIntoCashShop);
    }
    if (CoinsShopButton) {
        CoinsShopButton->onClick().Add(this, &VirusLabLoseUI::RestartIntoCoinsShop);
    }
}

void VirusLabLoseUI::RestartIntoCashShop() {
    DoRestart(&OpenCashShopAfterLoad);
}

void VirusLabLoseUI::RestartIntoCoinsShop() {
    DoRestart(&OpenCoinsShopAfterLoad);
}

void VirusLabLoseUI::WhenStarted() {
    ChooseOffer();
}

void VirusLabLoseUI::ChooseOffer() {
    VirusLabComponent* lab = VirusLabComponent::Current();
    const Ref<EventShopItemConfig> item = lab ? lab->GetTopAvailablePaidPackItem() : nullptr;
    if (!item) {
        HideOffer();
        ShowFallbackOffer();
        return;
    }
    HideFallbackOffer();
    if (!Offer) {
        return;
    }
    Offer->GetSceneObject().SetActive(true);
    Offer->SetTo(item, [screen = Handle<VirusLabLoseUI>(this)] {
        if (screen) {
            screen->HideOffer();
        }
    });
}

void VirusLabLoseUI::ShowFallbackOffer() {
    if (!FallbackOffer) {
        return;
    }
    ShopPackOfferComponent& packs = Profile().ShopPackOffer();
    const int32_t placement = packs.BattleLosePlacementIndex();
    packs.TryActivateOffer(placement, false);
    if (!packs.HasOfferToShow(placement)) {
        HideFallbackOffer();
        return;
    }
    FallbackOffer->RefreshAction = [screen = Handle<VirusLabLoseUI>(this)] {
        if (screen) {
            screen->HideFallbackOffer();
        }
    };
    FallbackOffer->GetSceneObject().SetActive(true);
    FallbackOffer->Init(packs.GetActiveOffer(placement));
}

void VirusLabLoseUI::HideOffer() {
    if (Offer) {
        Offer->GetSceneObject().SetActive(false);
    }
}

void VirusLabLoseUI::HideFallbackOffer() {
    if (FallbackOffer) {
        FallbackOffer->GetSceneObject().SetActive(false);
    }
}

void VirusLabLoseUI::Close() {
    DoRestart(nullptr);
}

void VirusLabLoseUI::DoRestart(Callback afterLoad) {
    if (Restart) {
        Restart(std::move(afterLoad));
    }
}

}

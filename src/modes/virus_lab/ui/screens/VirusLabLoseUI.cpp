/*
 * Turns the buttons of the defeat screen into restarts and chooses which pack to offer. The
 * restart itself comes from outside through SetTo; the handlers differ only in the action they
 * pass to DoRestart, to be run after the load. The offer is chosen in WhenStarted, with the
 * event's pack ahead of the shop's.
 */
#include "modes/virus_lab/ui/screens/VirusLabLoseUI.h"

#include "core/routines/RoutineHelper.h"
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

// The reloaded lab gets its hero only when its scene starts, after the load is reported; the shops show the hero's
// values, so they wait for it. A lab left before that opens nothing.
void OpenOnceTheHeroStands(void (VirusLabBattle::*open)()) {
    // Read when the load has finished, so this is the reloaded battle and not the one lost.
    // Without an active battle the handle is empty, the wait ends at once and no shop opens.
    const Handle<VirusLabBattle> battle(VirusLabBattle::Active);
    RoutineHelper::WaitActionComplete([battle] { return !battle || battle->Hero; },
                                      [battle, open] {
                                          if (battle && battle == VirusLabBattle::Active) {
                                              (battle.Get()->*open)();
                                          }
                                      });
}

void OpenCashShopAfterLoad() {
    OpenOnceTheHeroStands(&VirusLabBattle::OpenCashShop);
}

void OpenCoinsShopAfterLoad() {
    OpenOnceTheHeroStands(&VirusLabBattle::OpenCoinsShop);
}

}

void VirusLabLoseUI::WhenCreated() {
    // Closing this screen means restarting, so these buttons share Close with the close button.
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
    // Without a lab component there is no event item either, and the choice falls to the shop's
    // pack.
    const Ref<EventShopItemConfig> item = lab ? lab->GetTopAvailablePaidPackItem() : nullptr;
    if (!item) {
        HideOffer();
        ShowFallbackOffer();
        return;
    }
    // The fallback is hidden before Offer is tested, so an event item rules it out even in a
    // layout without the event view.
    HideFallbackOffer();
    if (!Offer) {
        return;
    }
    Offer->GetSceneObject().SetActive(true);
    // The view may call back after the screen has gone, hence the tested handle.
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
    // Activation is tried first, since it may be what gives this placement an offer; only then is
    // it asked whether there is one to show.
    packs.TryActivateOffer(placement, false);
    if (!packs.HasOfferToShow(placement)) {
        HideFallbackOffer();
        return;
    }
    // Set before Init, so the view already has its way to hide itself when it receives the offer.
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
    // Until SetTo has supplied the restart, the buttons do nothing.
    if (Restart) {
        Restart(std::move(afterLoad));
    }
}

}

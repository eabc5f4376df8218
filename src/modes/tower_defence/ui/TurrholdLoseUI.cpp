/*
 * Drives the screen shown after a lost fight. Its owner passes in a hero template and at most one
 * kind of offer, then listens to OnClose to learn that the player is done. The close button's
 * interactable flag doubles as the guard against a second close, so SetHeroModel has to run at
 * every showing.
 */
#include "modes/tower_defence/ui/TurrholdLoseUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/shop/EventPackLoseOfferUI.h"
#include "meta/shop/EventShopItemConfig.h"
#include "meta/shop/MainShopPackOfferUI.h"
#include "meta/shop/ShopPackOfferConfig.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(TurrholdLoseUI, Component) {
    FIELD(CloseButton);
    FIELD(HeroParent);
    FIELD(Offer).Optional();
    FIELD(FallbackOffer).Optional();
    METHOD(OnCloseClicked);
}

void TurrholdLoseUI::WhenCreated() {
    CloseButton->onClick().Add(this, &TurrholdLoseUI::OnCloseClicked);
}

void TurrholdLoseUI::SetHeroModel(Handle<SceneObject> heroTemplate) {
    if (CurrentHeroModel) {
        Destroy(CurrentHeroModel);
    }
    // Cleared apart from the destruction, so that a showing without a template keeps no handle to
    // the old model.
    CurrentHeroModel = {};
    // Without a model its place goes too, so that the screen closes up around the rest.
    HeroParent->GetSceneObject().SetActive(static_cast<bool>(heroTemplate));
    if (heroTemplate) {
        CurrentHeroModel = engine::Instantiate(heroTemplate, HeroParent);
    }
    CloseButton->SetInteractable(true);
}

// One close per showing: SetHeroModel opens the button again.
void TurrholdLoseUI::OnCloseClicked() {
    if (!CloseButton->Interactable()) {
        return;
    }
    CloseButton->SetInteractable(false);
    OnClose();
}

void TurrholdLoseUI::SetOffer(Ref<EventShopItemConfig> item, Ref<ShopPackOfferConfig> fallback) {
    if (item) {
        // The two offers exclude each other: an item hides the fallback, even when there is no
        // Offer view to show the item in.
        HideFallbackOffer();
        if (Offer) {
            Offer->GetSceneObject().SetActive(true);
            // The callback holds a handle and tests it, since it may run after this screen is
            // gone.
            Offer->SetTo(std::move(item), [view = Handle<TurrholdLoseUI>(this)] {
                if (view) {
                    view->HideOffer();
                }
            });
        }
        return;
    }
    HideOffer();
    if (!fallback || !FallbackOffer) {
        HideFallbackOffer();
        return;
    }
    FallbackOffer->GetSceneObject().SetActive(true);
    FallbackOffer->RefreshAction = [view = Handle<TurrholdLoseUI>(this)] {
        if (view) {
            view->HideFallbackOffer();
        }
    };
    FallbackOffer->Init(fallback);
}

void TurrholdLoseUI::HideOffer() {
    if (Offer) {
        Offer->GetSceneObject().SetActive(false);
    }
}

void TurrholdLoseUI::HideFallbackOffer() {
    if (FallbackOffer) {
        FallbackOffer->GetSceneObject().SetActive(false);
    }
}

}

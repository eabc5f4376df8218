#include "meta/cumulative_offer/CumulativeOfferButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "meta/cumulative_offer/CumulativeOfferComponent.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(CumulativeOfferButton, Component) {
    FIELD(Icon);
    FIELD(TimerText);
    FIELD(Budge);
    FIELD(OfferUI);
    METHOD(OnShow);
}

void CumulativeOfferButton::WhenCreated() {
    if (!Game::Inited() || !HasProfile()) {
        Destroy(GetSceneObject());
        return;
    }
    CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    offer.Update();
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    Icon->SetSprite(offer.GetIcon());
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &CumulativeOfferButton::RefreshTimer);
}

void CumulativeOfferButton::RefreshTimer() {
    const CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    if (!offer.Activated() || offer.GetRemainTime() <= 0) {
        Destroy(GetSceneObject());
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(offer.GetRemainTime()));
}

void CumulativeOfferButton::Refresh() {
    const CumulativeOfferComponent& offer = Profile().CumulativeOffer();
    Budge->SetActive(offer.NeedShowBudge());
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
    }
}

void CumulativeOfferButton::OnShow() {
    const Ref<CumulativeOfferConfig>& config = Profile().CumulativeOffer().Config();
    if (!config) {
        return;
    }
    if (config->Feature && !config->Feature->IsUnlocked()) {
        UI::ShowGlobalMessage(config->Feature->LockedDescription());
        return;
    }
    UI::ShowPopup(OfferUI);
}

}

/*
 * Shows the chain offer's progress and removes the button once the offer is no longer active.
 * WhenCreated lets the component start a due chain, then RefreshProgress repeats each second,
 * while Refresh sets the badge.
 */
#include "meta/chain_offer/ChainOfferButton.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/chain_offer/ChainOfferComponent.h"
#include "meta/menu/UI.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(ChainOfferButton, Component) {
    FIELD(TimerText);
    FIELD(Budge);
    METHOD(OnShow);
}

void ChainOfferButton::WhenCreated() {
    if (!Game::Inited() || !HasProfile()) {
        Destroy(GetSceneObject());
        return;
    }
    ChainOfferComponent& offer = Profile().ChainOffer();
    // Update must come before the Activated test, since it may start the chain that the test looks
    // for.
    offer.Update();
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    RefreshProgress();
    CallRepeating(1.0f, 1.0f, &ChainOfferButton::RefreshProgress);
}

void ChainOfferButton::RefreshProgress() {
    const ChainOfferComponent& offer = Profile().ChainOffer();
    if (!offer.Activated() || offer.GetRemainTime() < 1) {
        Destroy(GetSceneObject());
        return;
    }
    // The open link's index equals the number of links taken: with links 0 and 1 taken out of 6,
    // this reads 2/6.
    TimerText->SetText(Format("{0}/{1}", offer.StartElement(), offer.ElementCount()));
}

void ChainOfferButton::Refresh() {
    const ChainOfferComponent& offer = Profile().ChainOffer();
    Budge->SetActive(offer.NeedShowBudge());
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
    }
}

void ChainOfferButton::OnShow() {
    UI::OpenChainOffer();
}

}

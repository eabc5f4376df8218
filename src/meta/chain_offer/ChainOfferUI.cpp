/*
 * Runs the chain offer's screen: it lays the links from the current one onward over a fixed set of
 * views, counts down the time and plays the step to the next link. A tap goes from the link view
 * to OnCollect, then to the profile's chain offer component, whose callback starts MoveElements;
 * FinishMove ends the step by refilling the views. The views are reused, so their starting
 * positions, recorded once on creation, are what each step slides towards and returns to.
 */
#include "meta/chain_offer/ChainOfferUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "meta/chain_offer/ChainOfferComponent.h"
#include "meta/chain_offer/ChainOfferElementUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <algorithm>
#include <memory>

namespace game {

DESCRIBE(ChainOfferUI, Component) {
    FIELD(Elements);
    FIELD(ElementLinks).Optional();
    FIELD(TimerText);
    FIELD(MoveTime);
}

void ChainOfferUI::WhenCreated() {
    // Recorded before any slide, since FinishMove puts the views back to these places.
    ElementPositions.clear();
    for (const Handle<ChainOfferElementUI>& element : Elements) {
        ElementPositions.push_back(element->GetTransform().LocalPosition());
    }
    RefreshTimer();
    CallRepeating(1.0f, 1.0f, &ChainOfferUI::RefreshTimer);
    RefreshElements();
}

void ChainOfferUI::RefreshTimer() {
    const ChainOfferComponent& offer = Profile().ChainOffer();
    // Checked each second, so the screen closes itself once the offer is no longer active.
    if (!offer.Activated()) {
        Destroy(GetSceneObject());
        return;
    }
    TimerText->SetText(
        ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(std::max(0, offer.GetRemainTime())));
}

void ChainOfferUI::RefreshElements() {
    const ChainOfferComponent& offer = Profile().ChainOffer();
    const std::vector<ChainOfferConfig::Element>* links = offer.GetElements();
    if (!links) {
        Destroy(GetSceneObject());
        return;
    }
    const int32_t first = offer.StartElement();
    for (int32_t view = 0; view < static_cast<int32_t>(Elements.size()); ++view) {
        // With 5 links, the current one at index 2 and 4 views, the views get links 2, 3 and 4,
        // and the last gets null and hides.
        const int32_t link = first + view;
        const ChainOfferConfig::Element* shown =
            link >= 0 && link < static_cast<int32_t>(links->size()) ? &(*links)[link] : nullptr;
        // The button may outlive the screen, hence the handle check; view 0 alone is unlocked.
        Elements[view]->Init(shown, view != 0, [screen = Handle<ChainOfferUI>(this)] {
            if (screen) {
                screen->OnCollect();
            }
        });
    }
    RefreshLinks();
}

void ChainOfferUI::RefreshLinks() {
    const ChainOfferComponent& offer = Profile().ChainOffer();
    // Joins needed between the links that remain: 5 links with the current at index 2 give 5 - 2 -
    // 1 = 2.
    const int32_t left = offer.ElementCount() - offer.StartElement() - 1;
    for (int32_t join = 0; join < static_cast<int32_t>(ElementLinks.size()); ++join) {
        ElementLinks[join]->SetActive(join < left);
    }
}

void ChainOfferUI::OnCollect() {
    const Handle<ChainOfferUI> screen(this);
    Profile().ChainOffer().OnCollect([screen](const Ref<ReceivedRewards>& received) {
        // The answer may come after the screen has been closed.
        if (!screen) {
            return;
        }
        const Handle<Transform> from = &screen->Elements.front()->GetTransform();
        UI::ShowFlyEffects(received.Get(), from);
        screen->MoveElements();
    });
}

void ChainOfferUI::MoveElements() {
    RefreshLinks();
    if (Elements.size() < 2) {
        FinishMove();
        return;
    }
    Elements.front()->GetTransform().SetLocalScale(engine::Vector3(0, 0, 0));
    // Shared by the slides' callbacks, so that only the last one to end finishes the step; 4 views
    // make 3 slides.
    const auto pending = std::make_shared<int32_t>(static_cast<int32_t>(Elements.size()) - 1);
    const Handle<ChainOfferUI> screen(this);
    for (size_t view = 1; view < Elements.size(); ++view) {
        const Ref<engine::Tween> slide =
            engine::Tweens::LocalMove(&Elements[view]->GetTransform(), ElementPositions[view - 1], MoveTime);
        slide->OnComplete([screen, pending] {
            *pending -= 1;
            if (*pending == 0 && screen) {
                screen->FinishMove();
            }
        });
    }
}

// After the slide, view 1 stands where view 0 belongs. Putting every view back and refilling it
// one link further on leaves the same picture, with the views ready for the next step.
void ChainOfferUI::FinishMove() {
    Elements.front()->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
    for (size_t view = 0; view < Elements.size(); ++view) {
        Elements[view]->GetTransform().SetLocalPosition(ElementPositions[view]);
    }
    RefreshElements();
}

}

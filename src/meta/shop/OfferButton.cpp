/*
 * Runs the main-screen button of one timed offer. Init binds the offer and draws the button; once
 * started, it updates itself each second and destroys its object when the time is up. A click
 * opens the offer's own popup, and the button listens for that popup's destruction to decide
 * whether it should stay.
 */
#include "meta/shop/OfferButton.h"

#include "core/components/OnDestroyEvent.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "meta/menu/UI.h"
#include "meta/shop/OfferBaseUI.h"
#include "meta/shop/OfferConfig.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(OfferButton, Component) {
    FIELD(Icon);
    FIELD(TimerText);
    FIELD(Notification).Optional();
    METHOD(ShowUI);
}

void OfferButton::Init(const Ref<OffersComponent::Offer>& offer) {
    Offer = offer;
    Icon->SetSprite(Offer->Icon());
    UpdateTimer();
}

// Init has to run before this, since a button without a valid offer removes itself here.
void OfferButton::WhenStarted() {
    if (!Offer || !Offer->IsValid()) {
        Destroy(GetSceneObject());
        return;
    }
    CallRepeating(1.0f, 1.0f, &OfferButton::UpdateTimer);
}

void OfferButton::UpdateTimer() {
    // Zero already counts as ended: the button is shown at 1 second left and destroyed at 0.
    if (!Offer || Offer->RemainTime() <= 0) {
        Destroy(GetSceneObject());
        return;
    }
    TimerText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(Offer->RemainTime()));
    if (Notification) {
        Notification->SetActive(Offer->ShowNotification());
    }
}

void OfferButton::ShowUI() {
    ShowPopup();
}

Handle<SceneObject> OfferButton::ShowPopup() {
    // The offer may have ended since the last tick, so it is checked again before a popup is made.
    if (!Offer || !Offer->IsValid()) {
        Destroy(GetSceneObject());
        return nullptr;
    }
    const Handle<SceneObject> popup = UI::ShowPopup(Offer->Config()->CustomUI);
    if (!popup) {
        return nullptr;
    }
    if (const Handle<OfferBaseUI> view = popup->GetComponent<OfferBaseUI>()) {
        view->Init(Offer);
    }
    Handle<OnDestroyEvent> destroyed = popup->GetComponent<OnDestroyEvent>();
    // The popup's template need not carry the event component; it is added when absent, so the
    // closing is noticed either way.
    if (!destroyed) {
        destroyed = popup->AddComponent<OnDestroyEvent>();
    }
    destroyed->OnDestroyed.Add(this, &OfferButton::OnPopupClosed);
    return popup;
}

void OfferButton::OnPopupClosed() {
    // Closing the popup of an offer that is still running and incomplete keeps the button, so the
    // player can open it again.
    if (!Offer || !Offer->IsValid() || Offer->Completed()) {
        Destroy(GetSceneObject());
    }
}

}

/*
 * Fills the main screen's row of offer buttons up to a configured limit. Buttons for the running
 * offers come first, then ShowWithinLimit hides what does not fit and counts the row. If room is
 * left, new offers are activated, and each gets a button and a queued popup. Entries already set
 * in the scene share the same list and take up places too.
 */
#include "meta/shop/OfferButtonsUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/shop/OfferButton.h"

namespace game {

DESCRIBE(OfferButtonsUI, Component) {
    FIELD(Offers).Optional();
    FIELD(OfferButtonRef);
}

void OfferButtonsUI::WhenCreated() {
    // The template is only a source for copies, so it is hidden here and each copy is switched on
    // after it is made.
    OfferButtonRef->GetSceneObject().SetActive(false);
}

Handle<OfferButton> OfferButtonsUI::CreateOfferButton(const Ref<OffersComponent::Offer>& offer) {
    const Handle<OfferButton> button = Instantiate(OfferButtonRef, OfferButtonRef->GetTransform().Parent());
    button->GetSceneObject().SetActive(true);
    button->Init(offer);
    return button;
}

// Keeps the first active entries up to the limit and hides the rest, but returns how many were
// active before hiding. With a limit of 3 and 5 active entries, two are hidden and 5 is returned.
// Missing or inactive entries take no place.
int32_t OfferButtonsUI::ShowWithinLimit(int32_t limit) {
    int32_t count = 0;
    for (const Handle<SceneObject>& entry : Offers) {
        if (!entry || !entry->IsActiveSelf()) {
            continue;
        }
        ++count;
        entry->SetActive(count <= limit);
    }
    return count;
}

void OfferButtonsUI::WhenStarted() {
    if (!HasProfile() || !Profile().Offers().OffersConfiguration()) {
        return;
    }
    OffersComponent& offers = Profile().Offers();
    const int32_t limit = offers.OffersConfiguration()->MaxOfferButtonsInMainMenu;
    const std::vector<Ref<OffersComponent::Offer>> active = offers.GetActiveOffers();
    for (const Ref<OffersComponent::Offer>& offer : active) {
        // Inserting at the front reverses the order: running offers A, B end up as B, A, ahead of
        // the scene's own entries, so the later ones win when places are short.
        Offers.insert(Offers.begin(), Handle<SceneObject>(&CreateOfferButton(offer)->GetSceneObject()));
    }
    int32_t count = ShowWithinLimit(limit);
    if (count >= limit) {
        return;
    }
    offers.ActivateOffers(active, [this, &count, limit](const Ref<OffersComponent::Offer>& offer) {
        const Handle<OfferButton> button = CreateOfferButton(offer);
        Offers.push_back(Handle<SceneObject>(&button->GetSceneObject()));
        // The action may run after the button has destroyed itself, so it holds a handle and gives
        // no popup when the button is gone.
        UI::RegisterPopupAction([button]() -> Handle<SceneObject> { return button ? button->ShowPopup() : nullptr; });
        ++count;
        // The result tells whether there is still room: with a limit of 3 and 2 entries shown, the
        // first new offer makes 3 and returns false.
        return count < limit;
    });
}

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/OffersComponent.h"

#include <vector>

namespace game {

class OfferButton;

/// The row of offer buttons on the main screen. It shows the running offers, the newest first, and starts new ones
/// while there is room, queueing their popups.
class OfferButtonsUI final : public BehaviourWithPlayerProfile {
public:
    std::vector<Handle<SceneObject>> Offers;
    Handle<OfferButton> OfferButtonRef;  ///< The inactive template.

    Handle<OfferButton> CreateOfferButton(const Ref<OffersComponent::Offer>& offer);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    int32_t ShowWithinLimit(int32_t limit);
};

}

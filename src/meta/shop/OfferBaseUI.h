#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/OffersComponent.h"

namespace game {

/// The popup of a timed offer, made from the offer's own template.
class OfferBaseUI : public BehaviourWithPlayerProfile {
public:
    /// Binds the popup to a started offer.
    virtual void Init(const Ref<OffersComponent::Offer>& offer) = 0;
};

}

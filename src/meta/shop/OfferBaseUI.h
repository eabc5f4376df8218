#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/shop/OffersComponent.h"

namespace game {

/// The popup of a timed offer, made from the offer's own template.
class OfferBaseUI : public BehaviourWithPlayerProfile {
public:
    /// Binds the popup to a started offer.
    virtual void Init(const Ref<OffersComponent::Offer>& offer) = 0;

protected:
    /// Takes the offer's daily reward, shows what came of it and hides the popup's daily-reward marker; nothing
    /// without an offer.
    void TakeDailyReward(const Ref<OffersComponent::Offer>& offer, const Handle<SceneObject>& marker);
};

}

#pragma once

#include "meta/shop/ManyItemsOfferUI.h"

namespace game {

class HeroItemIconUI;

/// The one-purchase popup of an offer that sells a hero: its rewards, and the hero of the first hero reward shown
/// on its own.
class HeroOfferUI final : public ManyItemsOfferUI {
public:
    Handle<HeroItemIconUI> Hero;  ///< Optional.

    void Init(const Ref<OffersComponent::Offer>& offer) override;
};

}

#pragma once

#include "meta/shop/SinglePurchaseOfferUI.h"

namespace game {

class ItemIconUI;

/// The one-purchase popup of an offer that sells one thing: its icon, with a button that tells what it is.
class OneItemOfferUI final : public SinglePurchaseOfferUI {
public:
    Handle<ItemIconUI> Item;
    Handle<Button> InfoButton;  ///< Optional.

    void Init(const Ref<OffersComponent::Offer>& offer) override;
};

}

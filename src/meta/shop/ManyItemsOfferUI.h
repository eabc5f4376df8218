#pragma once

#include "meta/shop/SinglePurchaseOfferUI.h"

namespace game {

class ItemListUI;

/// The one-purchase popup that lists the rewards of its purchase.
class ManyItemsOfferUI : public SinglePurchaseOfferUI {
public:
    Handle<ItemListUI> Items;

    void Init(const Ref<OffersComponent::Offer>& offer) override;
};

}

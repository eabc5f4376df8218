/*
 * Shows one event pack and sells it on a button press. SetTo has to run first, as it stores the
 * item and the callback that Buy relies on. Buy lets the reward ask its question, then passes the
 * item to the wallet, whose callback shows the rewards before it calls OnBought.
 */
#include "meta/shop/EventPackLoseOfferUI.h"

#include "engine/reflect/Describe.h"
#include "meta/menu/ItemListUI.h"
#include "meta/menu/UI.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/EventShopItemConfig.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(EventPackLoseOfferUI, Component) {
    FIELD(PriceText).Optional();
    FIELD(Rewards).Optional();
    FIELD(BuyButton);
}

void EventPackLoseOfferUI::WhenCreated() {
    BuyButton->onClick().Add(this, &EventPackLoseOfferUI::Buy);
}

void EventPackLoseOfferUI::SetTo(Ref<EventShopItemConfig> item, std::function<void()> onBought) {
    Item = std::move(item);
    OnBought = std::move(onBought);
    // A null item leaves the widgets as they were, and Buy then does nothing.
    if (!Item) {
        return;
    }
    if (PriceText && Item->Price) {
        PriceText->SetText(Item->Price->AmountText());
    }
    if (Rewards) {
        Rewards->Init(Item->Rewards, true);
    }
}

// A reward that asks the player to choose first comes back here once chosen.
void EventPackLoseOfferUI::Buy() {
    if (!Item || !HasProfile()) {
        return;
    }
    // The callbacks can outlive this component, so they test a handle instead of using this
    // directly.
    const Handle<EventPackLoseOfferUI> self(this);
    const Ref<IReward> reward = Item->GetReward();
    if (reward && reward->OnBeforePurchase([self] {
            if (self) {
                self->Buy();
            }
        })) {
        return;
    }
    Profile().Resources().BuyShopItem(*Item, [self](ReceivedRewards& received) {
        if (!self) {
            return;
        }
        UI::ShowRewards(&received);
        if (self->OnBought) {
            self->OnBought();
        }
    });
}

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class MainShopPackOfferUI;

/// The pack offered on the defeat screen: the running offer of the defeat placement, sold with the shop's pack card.
/// It hides after a purchase, or when no offer runs there.
class BattleLoseOfferUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::MainShopPackOfferUI> MainShopPackOfferUI;
    // TODO(feature): FrontierOffer, the frontier event's own defeat offer, once the frontier event exists.

private:
    void WhenStarted() override;
    void Hide();
};

}

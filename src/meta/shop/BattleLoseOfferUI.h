#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

namespace game {

class FrontierBattleLoseOfferUI;
class MainShopPackOfferUI;

/// The pack offered on the defeat screen: the running offer of the defeat placement, sold with the shop's pack card.
/// It hides after a purchase, or when no offer runs there. A lost frontier battle shows the frontier's active offer
/// instead.
class BattleLoseOfferUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::MainShopPackOfferUI> MainShopPackOfferUI;
    Handle<game::FrontierBattleLoseOfferUI> FrontierOffer;  ///< Optional.

private:
    void WhenStarted() override;
    void Hide();
    /// Shows the frontier's offer in place of the shop's; false when the battle is no frontier battle.
    bool ShowFrontierOffer();
};

}

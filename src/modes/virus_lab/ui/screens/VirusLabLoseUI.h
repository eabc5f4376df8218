#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <functional>
#include <vector>

namespace game {

class Button;
class EventPackLoseOfferUI;
class MainShopPackOfferUI;

/// The screen of a dead hero in the lab: start again, start again straight into one of the two shops, or take the
/// event's paid pack (the shop's pack offer when the event has none left).
class VirusLabLoseUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    /// Reloads the scene; the action, when there is one, runs once it has loaded.
    using RestartCallback = std::function<void(Callback)>;

    std::vector<Handle<game::Button>> RestartButtons;
    Handle<game::Button> CashShopButton;
    Handle<game::Button> CoinsShopButton;
    Handle<EventPackLoseOfferUI> Offer;
    Handle<MainShopPackOfferUI> FallbackOffer;  ///< Optional.

    RestartCallback Restart;

    void SetTo(RestartCallback restart) { Restart = std::move(restart); }
    void Close() override;
    void DoRestart(Callback afterLoad);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void RestartIntoCashShop();
    void RestartIntoCoinsShop();
    void ChooseOffer();
    void ShowFallbackOffer();
    void HideOffer();
    void HideFallbackOffer();
};

}

#pragma once

#include "meta/evolve/EvolveOfferWindow.h"

#include <functional>
#include <string>

namespace game {

class EvolveOfferConfirmUI;

/// The popup that sells the active evolve offer: its bonuses with the levels they add, its title, description, price
/// and advertised value. A completed purchase adds the levels and shows the confirmation.
class EvolveOfferUI final : public EvolveOfferWindow {
public:
    Handle<Text> Price;
    Handle<Text> Value;  ///< Optional.
    std::string ValueAmountString;
    Handle<EvolveOfferConfirmUI> ConfirmUI;  ///< The confirmation's template.

    void SetTo(const Ref<EvolveOfferConfig>& offer);
    void SetOnBuyAction(std::function<void()> action);
    void BuyOffer();

    /// A paid offer: its levels are added and the confirmation shows them, even when this popup has gone meanwhile.
    static void GrantPurchase(const Ref<EvolveOfferConfig>& offer, const Handle<EvolveOfferConfirmUI>& confirmUI);

private:
    static void ShowConfirmation(const Ref<EvolveOfferConfig>& offer, const Handle<EvolveOfferConfirmUI>& confirmUI);
    void WhenStarted() override;
    void OnPurchased();

    Ref<EvolveOfferConfig> _offer;
    std::function<void()> _onBuy;
};

}

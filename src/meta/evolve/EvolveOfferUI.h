#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>
#include <vector>

namespace game {

class EvolveBonusView;
class EvolveOfferConfig;
class EvolveOfferConfirmUI;
class ModalWindow;
class Text;

/// The popup that sells the active evolve offer: its bonuses with the levels they add, its title, description, price
/// and advertised value. A completed purchase adds the levels and shows the confirmation.
class EvolveOfferUI final : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Transform> BonusesContainer;  ///< Its EvolveBonusView children are the rows.
    Handle<Text> Title;
    Handle<Text> Description;
    Handle<Text> Price;
    Handle<Text> Value;  ///< Optional.
    std::string ValueAmountString;
    Handle<EvolveOfferConfirmUI> ConfirmUI;  ///< The confirmation's template.

    void SetTo(const Ref<EvolveOfferConfig>& offer);
    void SetOnBuyAction(std::function<void()> action);
    void BuyOffer();
    void Close();

    /// Fills one row for each bonus of the offer, as many as there are rows; the others are hidden.
    static void FillBonusRows(const std::vector<Handle<EvolveBonusView>>& rows, const EvolveOfferConfig& offer,
                              const PlayerProfile& profile);
    /// The rows under the container, hidden ones included.
    static std::vector<Handle<EvolveBonusView>> RowsOf(const Transform& container);

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void OnPurchased();

    Ref<EvolveOfferConfig> _offer;
    std::function<void()> _onBuy;
};

}

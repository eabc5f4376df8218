#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace game {

class EvolveBonusView;
class EvolveOfferConfig;
class ModalWindow;
class Text;

/// What the evolve offer's popup and its confirmation share: a modal window with a row for each bonus of the offer
/// and the offer's title. The rows are hidden until an offer fills them.
class EvolveOfferWindow : public BehaviourWithPlayerProfile {
public:
    Handle<game::ModalWindow> ModalWindow;
    Handle<Transform> BonusesContainer;  ///< Its EvolveBonusView children are the rows.
    Handle<Text> Title;
    Handle<Text> Description;

    void Close();

    /// Fills one row for each bonus of the offer, as many as there are rows; the others are hidden.
    static void FillBonusRows(const std::vector<Handle<EvolveBonusView>>& rows, const EvolveOfferConfig& offer,
                              const PlayerProfile& profile);
    /// The rows under the container, hidden ones included.
    static std::vector<Handle<EvolveBonusView>> RowsOf(const Transform& container);

protected:
    /// The offer's bonus rows and its localised title.
    void ShowBonusesAndTitle(const EvolveOfferConfig& offer);

private:
    void WhenCreated() override;
};

}

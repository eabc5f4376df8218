/*
 * Gives the offer popup and its confirmation their common content. Rows are found by walking the
 * container's direct children, hidden at creation, and then filled from the offer with the levels
 * the profile holds at that moment. A row is reused by switching its scene object on or off; none
 * is created here.
 */
#include "meta/evolve/EvolveOfferWindow.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusView.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(EvolveOfferWindow, Component) {
    FIELD(ModalWindow);
    FIELD(BonusesContainer);
    FIELD(Title);
    FIELD(Description);
    METHOD(Close);
}

std::vector<Handle<EvolveBonusView>> EvolveOfferWindow::RowsOf(const Transform& container) {
    std::vector<Handle<EvolveBonusView>> rows;
    for (Transform* child : container.Children()) {
        // Children without an EvolveBonusView, such as decoration, are skipped, and the rows keep
        // the order of the children.
        if (const Handle<EvolveBonusView> row = child->GetComponent<EvolveBonusView>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void EvolveOfferWindow::FillBonusRows(const std::vector<Handle<EvolveBonusView>>& rows, const EvolveOfferConfig& offer,
                                      const PlayerProfile& profile) {
    // Too many bonuses are only logged: the loop below runs over the rows, so the surplus is not
    // shown.
    if (offer.Bonuses.size() > rows.size()) {
        Log::Error(Format("Too much bonuses in offer {0}. Max = {1}, in offer = {2}", offer.Id(), rows.size(),
                          offer.Bonuses.size()));
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        // With three rows and two bonuses, rows 0 and 1 are filled and row 2 is hidden, which also
        // clears a row left visible by an earlier offer.
        const bool used = index < offer.Bonuses.size();
        rows[index]->GetSceneObject().SetActive(used);
        if (used) {
            const EvolveOfferConfig::BonusAndLevels& bonus = offer.Bonuses[index];
            // An entry without a bonus has no id to look up, so its level is 0.
            const int32_t level = bonus.Bonus ? profile.Evolve().GetBonusLevel(bonus.Bonus->Id) : 0;
            rows[index]->SetTo(bonus, level);
        }
    }
}

void EvolveOfferWindow::WhenCreated() {
    for (const Handle<EvolveBonusView>& row : RowsOf(*BonusesContainer)) {
        row->GetSceneObject().SetActive(false);
    }
}

void EvolveOfferWindow::ShowBonusesAndTitle(const EvolveOfferConfig& offer) {
    FillBonusRows(RowsOf(*BonusesContainer), offer, Profile());
    Title->SetText(LocalizationExtensions::Localized(offer.Title));
}

void EvolveOfferWindow::Close() {
    ModalWindow->Close();
}

}

/*
 * Fills the confirmation from an offer: the shared base draws the bonus rows and title, and
 * ConfirmDescription supplies the text below them.
 */
#include "meta/evolve/EvolveOfferConfirmUI.h"

#include "engine/reflect/Describe.h"
#include "meta/evolve/EvolveConfig.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(EvolveOfferConfirmUI, EvolveOfferWindow) {}

void EvolveOfferConfirmUI::SetTo(const Ref<EvolveOfferConfig>& offer) {
    ShowBonusesAndTitle(*offer);
    Description->SetText(LocalizationExtensions::Localized(offer->ConfirmDescription));
}

}

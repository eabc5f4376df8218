#include "meta/evolve/EvolveOfferConfirmUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusView.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/evolve/EvolveOfferUI.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(EvolveOfferConfirmUI, Component) {
    FIELD(ModalWindow);
    FIELD(BonusesContainer);
    FIELD(Title);
    FIELD(Description);
    METHOD(Close);
}

void EvolveOfferConfirmUI::WhenCreated() {
    for (const Handle<EvolveBonusView>& row : EvolveOfferUI::RowsOf(*BonusesContainer)) {
        row->GetSceneObject().SetActive(false);
    }
}

void EvolveOfferConfirmUI::SetTo(const Ref<EvolveOfferConfig>& offer) {
    EvolveOfferUI::FillBonusRows(EvolveOfferUI::RowsOf(*BonusesContainer), *offer, Profile());
    Title->SetText(LocalizationExtensions::Localized(offer->Title));
    Description->SetText(LocalizationExtensions::Localized(offer->ConfirmDescription));
}

void EvolveOfferConfirmUI::Close() {
    ModalWindow->Close();
}

}

/*
 * Shows what one paid track costs and, when its entry has a value, a badge with it. Refresh takes
 * everything from the pass passed in and stores nothing, so it has to run again when a sale starts
 * or ends.
 */
#include "meta/battlepass/BattlePassPurchaseButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/battlepass/IBattlePass.h"
#include "meta/payments/Purchaser.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

namespace game {

DESCRIBE(BattlePassPurchaseButton, Component) {
    FIELD(Type);
    FIELD(Price);
    FIELD(PriceOld);
    FIELD(PriceSale);
    FIELD(ValueText);
    FIELD(ValuePanel);
    FIELD(ValueKey);
}

void BattlePassPurchaseButton::WhenCreated() {
    Price->GetSceneObject().SetActive(false);
    PriceOld->GetSceneObject().SetActive(false);
    ValuePanel->SetActive(false);
}

void BattlePassPurchaseButton::Refresh(IBattlePass& pass) {
    const bool sale = pass.HasSale();
    // The normal entry is looked up without the sale even while one runs, because it supplies the
    // old price; the other entry is the one the pass itself picks.
    const PurchasePassConfig* normal = pass.Config().GetPurchaseConfig(Type, false);
    const PurchasePassConfig* inForce = pass.GetPurchaseConfig(Type);
    if (sale) {
        Price->GetSceneObject().SetActive(false);
        PriceOld->GetSceneObject().SetActive(normal != nullptr);
        PriceSale->GetSceneObject().SetActive(inForce != nullptr);
        if (normal) {
            PriceOld->SetText(Purchaser::GetPrice(normal->Tier));
        }
        if (inForce) {
            PriceSale->SetText(Purchaser::GetPrice(inForce->Tier));
        }
    } else {
        Price->GetSceneObject().SetActive(normal != nullptr);
        PriceOld->GetSceneObject().SetActive(false);
        PriceSale->GetSceneObject().SetActive(false);
        if (normal) {
            Price->SetText(Purchaser::GetPrice(normal->Tier));
        }
    }
    // The badge follows the pass's own pick, so a sale entry can carry a different value from the
    // normal one. No entry or a value of 0 hides it.
    const bool valued = inForce && inForce->Value > 0;
    ValuePanel->SetActive(valued);
    if (valued) {
        ValueText->SetText(Localized(ValueKey, inForce->Value));
    }
}

}

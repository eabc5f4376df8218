#include "meta/evolve/EvolveOfferUI.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusView.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/evolve/EvolveOfferConfirmUI.h"
#include "meta/menu/UI.h"
#include "meta/payments/Purchaser.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(EvolveOfferUI, Component) {
    FIELD(ModalWindow);
    FIELD(BonusesContainer);
    FIELD(Title);
    FIELD(Description);
    FIELD(Price);
    FIELD(Value).Optional();
    FIELD(ValueAmountString).Optional();
    FIELD(ConfirmUI).Optional();
    METHOD(BuyOffer);
    METHOD(Close);
}

std::vector<Handle<EvolveBonusView>> EvolveOfferUI::RowsOf(const Transform& container) {
    std::vector<Handle<EvolveBonusView>> rows;
    for (Transform* child : container.Children()) {
        if (const Handle<EvolveBonusView> row = child->GetComponent<EvolveBonusView>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void EvolveOfferUI::FillBonusRows(const std::vector<Handle<EvolveBonusView>>& rows, const EvolveOfferConfig& offer,
                                  const PlayerProfile& profile) {
    if (offer.Bonuses.size() > rows.size()) {
        Log::Error(Format("Too much bonuses in offer {0}. Max = {1}, in offer = {2}", offer.Id(), rows.size(),
                          offer.Bonuses.size()));
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        const bool used = index < offer.Bonuses.size();
        rows[index]->GetSceneObject().SetActive(used);
        if (used) {
            const EvolveOfferConfig::BonusAndLevels& bonus = offer.Bonuses[index];
            const int32_t level = bonus.Bonus ? profile.Evolve().GetBonusLevel(bonus.Bonus->Id) : 0;
            rows[index]->SetTo(bonus, level);
        }
    }
}

void EvolveOfferUI::WhenCreated() {
    for (const Handle<EvolveBonusView>& row : RowsOf(*BonusesContainer)) {
        row->GetSceneObject().SetActive(false);
    }
}

void EvolveOfferUI::WhenStarted() {
    const Ref<EvolveOfferConfig> offer = HasProfile() ? Profile().Evolve().GetActiveOffer() : nullptr;
    if (!offer) {
        Close();
        return;
    }
    SetTo(offer);
}

void EvolveOfferUI::SetTo(const Ref<EvolveOfferConfig>& offer) {
    _offer = offer;
    FillBonusRows(RowsOf(*BonusesContainer), *offer, Profile());
    Title->SetText(LocalizationExtensions::Localized(offer->Title));
    Description->SetText(LocalizationExtensions::Localized(offer->Description, offer->Bonuses.size()));
    Price->SetText(Purchaser::GetPrice(offer->PriceTier));
    if (Value) {
        Value->SetText(LocalizationExtensions::Localized(ValueAmountString, offer->OfferValue));
    }
}

void EvolveOfferUI::SetOnBuyAction(std::function<void()> action) {
    _onBuy = std::move(action);
}

void EvolveOfferUI::BuyOffer() {
    if (!_offer) {
        return;
    }
    Purchaser::Buy(_offer, {}, _offer->PriceTier, [self = Handle(this)](const Ref<Purchaser::Purchase>& purchase) {
        if (purchase && self) {
            self->OnPurchased();
        }
        return true;
    });
}

void EvolveOfferUI::OnPurchased() {
    Profile().Evolve().BuyOffer(*_offer);
    if (const std::function<void()> action = _onBuy) {
        action();
    }
    if (const Handle<EvolveOfferConfirmUI> confirm = UI::ShowPopup(ConfirmUI)) {
        confirm->SetTo(_offer);
    }
    Close();
}

void EvolveOfferUI::Close() {
    ModalWindow->Close();
}

}

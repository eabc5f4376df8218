#include "meta/evolve/EvolveScreenView.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusView.h"
#include "meta/evolve/EvolveComponent.h"
#include "meta/evolve/EvolveConfig.h"
#include "meta/evolve/EvolveOfferUI.h"
#include "meta/evolve/EvolveProgressSliderUI.h"
#include "meta/evolve/EvolveSpecialBonusUpgradedPopup.h"
#include "meta/evolve/EvolveStatusUpgradedPopup.h"
#include "meta/evolve/EvolveUpgradeLevelFx.h"
#include "meta/menu/UI.h"
#include "meta/menu/VisualConfig.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/PriceColorExtension.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"
#include "presentation/widgets/ModalWindow.h"

namespace game {

DESCRIBE(EvolveScreenView, Component) {
    FIELD(StatusName);
    FIELD(AttackValue);
    FIELD(HealthValue);
    FIELD(DefenceValue);
    FIELD(BonusesContainer);
    FIELD(ProgressSlider);
    FIELD(UpgradeButton);
    FIELD(UpgradePrice);
    FIELD(OfferButtonContainer).Optional();
    FIELD(OfferButton).Optional();
    FIELD(StatusUpgradedPopup);
    FIELD(SpecialBonusUpgradedPopup);
    FIELD(LevelUpFxContainer).Optional();
}

void EvolveScreenView::WhenStarted() {
    UpgradeButton->onClick().Add(this, &EvolveScreenView::OnUpgradeButton);
    if (OfferButton) {
        OfferButton->onClick().Add(this, &EvolveScreenView::OnOfferButton);
    }
    _started = true;
    Setup();
}

void EvolveScreenView::WhenEnabled() {
    if (!HasProfile()) {
        return;
    }
    Profile().Evolve().OnEvolveScreenOpen();
    UI::OnPopupClosed.Add(this, &EvolveScreenView::RefreshUpgradeButton);
    if (_started) {
        Setup();
    }
}

void EvolveScreenView::Setup() {
    if (LevelUpFxContainer) {
        if (!_levelUpFxTemplate) {
            _levelUpFxTemplate = LevelUpFxContainer->GetComponentInChildren<EvolveUpgradeLevelFx>(Inactive::Include);
            if (_levelUpFxTemplate) {
                _levelUpFxTemplate->GetSceneObject().SetActive(false);
            }
        }
        for (engine::Transform* child : LevelUpFxContainer->Children()) {
            if (!_levelUpFxTemplate || child != &_levelUpFxTemplate->GetTransform()) {
                Destroy(child->GetSceneObject());
            }
        }
    }
    RefreshAll();
}

void EvolveScreenView::ShowLevelUpFx(int32_t bonusId) {
    if (!_levelUpFxTemplate) {
        return;
    }
    const EvolveComponent& evolve = Profile().Evolve();
    const Ref<EvolveBonusConfig> bonus = evolve.GetBonusConfig(bonusId);
    if (!bonus) {
        return;
    }
    const int32_t level = evolve.GetBonusLevel(bonusId);
    const Handle<EvolveUpgradeLevelFx> fx = Instantiate(_levelUpFxTemplate, LevelUpFxContainer);
    fx->SetTo(bonus, level - 1, level);
    fx->GetSceneObject().SetActive(true);
}

void EvolveScreenView::WhenDisabled() {
    UI::OnPopupClosed.RemoveAll(this);
    if (HasProfile()) {
        Profile().Evolve().OnEvolveScreenClose();
    }
}

void EvolveScreenView::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RefreshStatus();
    RefreshBonusesList();
    RefreshUpgradeButton();
    RefreshOfferButton();
    RefreshProgressSlider();
}

void EvolveScreenView::RefreshStatus() {
    const EvolveComponent& evolve = Profile().Evolve();
    const Ref<EvolveConfig>& config = evolve.Config();
    if (!config) {
        return;
    }
    const std::vector<float> values = evolve.GetStatusValues();
    StatusName->SetText(evolve.GetStatusName());
    auto show = [](const Handle<Text>& label, const Ref<EvolveBonusConfig>& bonus, float value) {
        label->SetText(bonus ? bonus->GetValueTextForValue(value) : Format("{0:F0}", value));
    };
    show(AttackValue, config->AttackBonusConfig, values[0]);
    show(HealthValue, config->HealthBonusConfig, values[1]);
    show(DefenceValue, config->DefenceBonusConfig, values[2]);
}

std::vector<Handle<EvolveBonusView>> EvolveScreenView::Rows() {
    std::vector<Handle<EvolveBonusView>> rows;
    for (engine::Transform* child : BonusesContainer->Children()) {
        if (const Handle<EvolveBonusView> row = child->GetComponent<EvolveBonusView>()) {
            rows.push_back(row);
        }
    }
    return rows;
}

void EvolveScreenView::RefreshBonusesList() {
    const EvolveComponent& evolve = Profile().Evolve();
    if (!evolve.Config()) {
        return;
    }
    const std::vector<Ref<EvolveBonusConfig>>& bonuses = evolve.Config()->RegularBonuses;
    std::vector<Handle<EvolveBonusView>> rows = Rows();
    while (!rows.empty() && rows.size() < bonuses.size()) {
        rows.push_back(Instantiate(rows.front(), BonusesContainer));
    }
    for (size_t index = 0; index < rows.size(); ++index) {
        const bool used = index < bonuses.size() && bonuses[index];
        rows[index]->GetSceneObject().SetActive(used);
        if (used) {
            const int32_t id = bonuses[index]->Id;
            rows[index]->SetTo({.Config = bonuses[index],
                                .Level = evolve.GetBonusLevel(id),
                                .OfferLevels = evolve.GetBonusOfferLevels(id)});
        }
    }
}

void EvolveScreenView::RefreshUpgradeButton() {
    if (!HasProfile()) {
        return;
    }
    _price = Profile().Evolve().GetUpgradePrice();
    const std::string amount = _price->Value >= 1 ? _price->AmountUI() : std::string();
    UpgradePrice->SetText(PriceColorExtension::PriceWithColor(amount, _price->CanBuy()));
}

void EvolveScreenView::RefreshOfferButton() {
    if (OfferButtonContainer) {
        OfferButtonContainer->SetActive(static_cast<bool>(Profile().Evolve().GetActiveOffer()));
    }
}

void EvolveScreenView::RefreshProgressSlider() {
    const EvolveComponent& evolve = Profile().Evolve();
    const int32_t segment = evolve.SegmentNum();
    ProgressSlider->SetTo(evolve.UpgradedLevel(), evolve.GetSegmentData(segment), evolve.GetSegmentData(segment + 1),
                          [screen = Handle(this)] {
                              if (screen) {
                                  screen->RefreshProgressSlider();
                              }
                          });
}

void EvolveScreenView::OnUpgradeButton() {
    if (ProgressSlider->IsLockedByAnimation()) {
        return;
    }
    EvolveComponent& evolve = Profile().Evolve();
    const std::optional<EvolveComponent::UpgradeLevelResult> result = evolve.UpgradeLevel(_price);
    if (!result) {
        return;
    }
    HapticService::Haptic(UI::Config().Haptic.UpgradeEvolve);
    RefreshBonusesList();
    ShowLevelUpFx(result->UpgradedRegularBonusId);
    RefreshUpgradeButton();
    RefreshStatus();
    ProgressSlider->SetTargetUpgradedLevel(evolve.UpgradedLevel(), result->ReceivedRewards);
    UI::RefreshUI();
}

void EvolveScreenView::OnOfferButton() {
    if (ProgressSlider->IsLockedByAnimation()) {
        return;
    }
    const Ref<EvolveConfig>& config = Profile().Evolve().Config();
    const Handle<EvolveOfferUI> popup = config ? UI::ShowPopup(config->OfferUI) : nullptr;
    if (popup) {
        popup->SetOnBuyAction([screen = Handle(this)] {
            if (screen) {
                screen->RefreshAll();
            }
        });
    }
}

void EvolveScreenView::ShowSpecialBonusUpgradedPopup(const Ref<EvolveBonusConfig>& bonus, int32_t level,
                                                     std::function<void()> onClose) {
    const Handle<EvolveSpecialBonusUpgradedPopup> popup = UI::ShowPopup(SpecialBonusUpgradedPopup);
    if (!popup) {
        onClose();
        return;
    }
    popup->SetTo(*bonus, level);
    if (const Handle<ModalWindow> window = popup->GetComponent<ModalWindow>()) {
        window->OnClose.Add(std::move(onClose));
    }
}

void EvolveScreenView::ShowStatusUpgradedPopup(int32_t statusLevel, std::function<void()> onClose) {
    const Handle<EvolveStatusUpgradedPopup> popup = UI::ShowPopup(StatusUpgradedPopup);
    if (!popup) {
        onClose();
        return;
    }
    popup->SetTo(statusLevel);
    if (const Handle<ModalWindow> window = popup->GetComponent<ModalWindow>()) {
        window->OnClose.Add(std::move(onClose));
    }
}

}

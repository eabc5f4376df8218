/*
 * Fills the evolve tab from the player's profile and carries an upgrade from the tap to its
 * effects. Setup, run on the first start and on each later enabling with a profile, clears old
 * effects and refreshes everything. An upgrade changes the profile first, then refreshes the
 * touched parts and gives the new level to the progress slider. The slider calls back here for the
 * status and periodic bonus popups, and again after a segment change to load the next pair of
 * segments.
 */
#include "meta/evolve/EvolveScreenView.h"

#include "core/services/HapticService.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/evolve/EvolveBonusesListView.h"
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
    FIELD(BonusesList);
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

// Reports the opening to the profile, matched by the close in WhenDisabled. The price is refreshed
// after a popup closes, so that its text and colour follow the profile's current state.
void EvolveScreenView::WhenEnabled() {
    if (!HasProfile()) {
        return;
    }
    Profile().Evolve().OnEvolveScreenOpen();
    UI::OnPopupClosed.Add(this, &EvolveScreenView::RefreshUpgradeButton);
    // Before WhenStarted has run, the first Setup is left to it, so the screen is not filled twice
    // on first opening.
    if (_started) {
        Setup();
    }
}

void EvolveScreenView::Setup() {
    if (LevelUpFxContainer) {
        if (!_levelUpFxTemplate) {
            // Looked up once and then kept switched off as the source for copies. Inactive objects
            // are included so that a template already off is found too.
            _levelUpFxTemplate = LevelUpFxContainer->GetComponentInChildren<EvolveUpgradeLevelFx>(Inactive::Include);
            if (_levelUpFxTemplate) {
                _levelUpFxTemplate->GetSceneObject().SetActive(false);
            }
        }
        for (engine::Transform* child : LevelUpFxContainer->Children()) {
            // The template is a child of the same container and must survive the clearing, or
            // ShowLevelUpFx would have nothing to copy.
            if (!_levelUpFxTemplate || child != &_levelUpFxTemplate->GetTransform()) {
                Destroy(child->GetSceneObject());
            }
        }
    }
    RefreshAll();
}

// Must run after the profile has been upgraded, because it takes the stored level as the new one:
// a stored level of 5 is shown as a rise from 4 to 5.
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
    // The copy is filled before it is switched on, so it does not appear without its data.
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
    // The values are read in the order attack, health, defence, and at least three are needed.
    const std::vector<float> values = evolve.GetStatusValues();
    StatusName->SetText(evolve.GetStatusName());
    auto show = [](const Handle<Text>& label, const Ref<EvolveBonusConfig>& bonus, float value) {
        // A stat without a bonus config falls back to the bare number without decimals.
        label->SetText(bonus ? bonus->GetValueTextForValue(value) : Format("{0:F0}", value));
    };
    show(AttackValue, config->AttackBonusConfig, values[0]);
    show(HealthValue, config->HealthBonusConfig, values[1]);
    show(DefenceValue, config->DefenceBonusConfig, values[2]);
}

void EvolveScreenView::RefreshBonusesList() {
    const EvolveComponent& evolve = Profile().Evolve();
    if (!evolve.Config()) {
        return;
    }
    std::vector<EvolveBonusViewData> rows;
    for (const Ref<EvolveBonusConfig>& bonus : evolve.Config()->RegularBonuses) {
        if (bonus) {
            rows.push_back({.Config = bonus,
                            .Level = evolve.GetBonusLevel(bonus->Id),
                            .OfferLevels = evolve.GetBonusOfferLevels(bonus->Id)});
        }
    }
    BonusesList->SetTo(rows);
}

void EvolveScreenView::BonusUpgraded(int32_t bonusId) {
    const EvolveComponent& evolve = Profile().Evolve();
    const Ref<EvolveBonusConfig> bonus = evolve.GetBonusConfig(bonusId);
    if (!bonus) {
        return;
    }
    BonusesList->BonusUpgraded(
        {.Config = bonus, .Level = evolve.GetBonusLevel(bonusId), .OfferLevels = evolve.GetBonusOfferLevels(bonusId)});
}

// Keeps the price in _price, which OnUpgradeButton passes to UpgradeLevel, so the purchase uses
// the price last shown. A value below 1 leaves the amount blank.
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

// Resets the slider without a move, so it cuts short an animation in progress. At the end of a
// slide the callback runs this again, reading the segment number and both segments afresh.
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

// The refreshes read the profile, so they follow UpgradeLevel; without a result nothing on the
// screen changes. RefreshAll is avoided here because it would place the bar at the new level
// instead of letting it move there.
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
    BonusUpgraded(result->UpgradedRegularBonusId);
    ShowLevelUpFx(result->UpgradedRegularBonusId);
    RefreshUpgradeButton();
    RefreshStatus();
    ProgressSlider->SetTargetUpgradedLevel(evolve.UpgradedLevel(), result->ReceivedRewards);
    UI::RefreshUI();
}

void EvolveScreenView::OnOfferButton() {
    // A purchase leads to RefreshAll, which resets the slider, so the offer does not open while a
    // reward or slide is pending.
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

// The slider passes its completion as onClose and stays locked until it runs.
void EvolveScreenView::ShowSpecialBonusUpgradedPopup(const Ref<EvolveBonusConfig>& bonus, int32_t level,
                                                     std::function<void()> onClose) {
    const Handle<EvolveSpecialBonusUpgradedPopup> popup = UI::ShowPopup(SpecialBonusUpgradedPopup);
    if (!popup) {
        // Without a popup there is no closing to wait for, so the slider is released here.
        onClose();
        return;
    }
    popup->SetTo(*bonus, level);
    if (const Handle<ModalWindow> window = popup->GetComponent<ModalWindow>()) {
        window->OnClose.Add(std::move(onClose));
    }
}

// Works as the special bonus popup does: at a segment's end, the slide begins only once onClose
// has run.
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

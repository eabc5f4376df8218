#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <functional>

namespace game {

class Button;
class EvolveBonusesListView;
class EvolveProgressSliderUI;
class EvolveSpecialBonusUpgradedPopup;
class EvolveStatusUpgradedPopup;
class EvolveUpgradeLevelFx;
class EvolveBonusConfig;
class GoldPrice;
class ReceivedRewards;
class Text;

/// The evolve tab: the status with its attack, health and defence, the regular bonuses with their levels, the bar of
/// the current segment and the upgrade button with its gold price. An upgrade moves the bar; a status rise opens its
/// popup and the segment's gold is shown as a reward.
class EvolveScreenView final : public BehaviourWithPlayerProfile {
public:
    Handle<Text> StatusName;
    Handle<Text> AttackValue;
    Handle<Text> HealthValue;
    Handle<Text> DefenceValue;
    Handle<EvolveBonusesListView> BonusesList;
    Handle<EvolveProgressSliderUI> ProgressSlider;
    Handle<game::Button> UpgradeButton;
    Handle<Text> UpgradePrice;
    Handle<SceneObject> OfferButtonContainer;  ///< Optional: shown while an offer is active.
    Handle<game::Button> OfferButton;          ///< Optional.
    Handle<EvolveStatusUpgradedPopup> StatusUpgradedPopup;
    Handle<EvolveSpecialBonusUpgradedPopup> SpecialBonusUpgradedPopup;
    Handle<Transform> LevelUpFxContainer;  ///< Optional: its first EvolveUpgradeLevelFx is the template of the rest.

    void RefreshAll();
    void RefreshStatus();
    void RefreshBonusesList();
    void RefreshUpgradeButton();
    void RefreshOfferButton();
    void RefreshProgressSlider();
    void OnUpgradeButton();
    void OnOfferButton();
    /// onClose runs once the popup is closed, at once when it cannot be shown.
    void ShowStatusUpgradedPopup(int32_t statusLevel, std::function<void()> onClose);
    /// The same for a periodic bonus at its new level.
    void ShowSpecialBonusUpgradedPopup(const Ref<EvolveBonusConfig>& bonus, int32_t level,
                                       std::function<void()> onClose);

private:
    void WhenStarted() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    /// Takes the level-up effect template from the container and clears the effects left from before.
    void Setup();
    void ShowLevelUpFx(int32_t bonusId);
    /// Refills the raised bonus's row and plays its unlock effect.
    void BonusUpgraded(int32_t bonusId);

    Ref<GoldPrice> _price;
    Handle<EvolveUpgradeLevelFx> _levelUpFxTemplate;
    bool _started = false;
};

}

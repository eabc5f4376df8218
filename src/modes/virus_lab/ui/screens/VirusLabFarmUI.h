/*
 * Declares the farm window as a set of views filled in by the layout, plus the one farm they all
 * describe. Callers hand the farm over through SetTo; the public Refresh lets the skill rows'
 * callback redraw the whole window after a purchase. The engine hooks and the partial refreshes
 * stay private, because the partial ones expect a farm to be set.
 */
#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <vector>

namespace engine {
class Image;
class Label;
class SceneObject;
class Slider;
}

namespace game {

class Button;
class VirusLabFarm;
class VirusLabFarmUpgradeUI;

/// The window of a farm: its stock against its capacity, collecting it once full, filling it at once for gems, the
/// farm level bought with coins, and the two skill rows.
class VirusLabFarmUI final : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Slider> LevelProgressBar;  ///< Optional, as every view of the window.
    Handle<engine::Label> LevelProgressText;
    Handle<engine::Label> LevelBonusText;
    Handle<engine::Label> NextLevelBonusText;
    Handle<Button> UpgradeLevelButton;
    Handle<engine::Label> UpgradeLevelPriceText;
    Handle<engine::SceneObject> UpgradeLevelPriceContainer;
    Handle<engine::SceneObject> UpgradeLevelContainer;
    Handle<engine::SceneObject> UpgradeArrowContainer;
    Handle<engine::SceneObject> UpgradeCurrentLevelContainer;
    Handle<engine::SceneObject> UpgradeNextLevelContainer;
    Handle<engine::SceneObject> UpgradeProgressContainer;
    // Ordered from the lowest star up, as the index is compared with the farm level; the length
    // may differ from that of StarsNext.
    std::vector<Handle<engine::SceneObject>> StarsCurrent;
    std::vector<Handle<engine::SceneObject>> StarsNext;
    Handle<engine::Image> IconCurrent;
    Handle<engine::Image> IconNext;
    Handle<engine::SceneObject> MaxLevelContainer;
    Handle<engine::Label> MaxLevelBonusText;
    Handle<engine::Image> IconMax;
    Handle<engine::Slider> AccumulatedBar;
    Handle<engine::Label> AccumulatedText;
    Handle<engine::SceneObject> FillTimeHolder;
    Handle<engine::Label> FillTimeText;
    Handle<Button> CollectButton;
    Handle<Button> FillButton;
    Handle<engine::Label> FillPriceText;
    Handle<VirusLabFarmUpgradeUI> IncomeUpgrade;
    Handle<VirusLabFarmUpgradeUI> CapacityUpgrade;

    // Empty until SetTo is called, and tested by the public methods before use.
    Ref<VirusLabFarm> Farm;

    void SetTo(Ref<VirusLabFarm> farm);
    void Refresh();
    void Collect();
    void Fill();
    void UpgradeLevel();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void EachFrame() override;
    void RefreshStock();
    void RefreshLevel();
    // Hides the label when the rounded bonus is not above zero; expects Farm to be set.
    void SetLevelBonus(const Handle<engine::Label>& text, int level) const;
};

}

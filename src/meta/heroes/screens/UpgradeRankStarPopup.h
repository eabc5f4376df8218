#pragma once

#include "engine/math/Color.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <string>
#include <vector>

namespace engine {

class Image;
class Label;
class ParticleSystem;

}

namespace game {

class Button;
class EquipmentItem;
class ItemIconUI;

/// A value with what the last change added to it.
class UpgradeRankStatRowUI final : public Component {
public:
    Handle<Label> ValueText;
    Handle<Label> BonusText;

    void SetTo(const std::string& value, const std::string& bonus);
};

/// The celebration of a completed star: the item in its new tier's colours, the power and stat gained and the trait
/// the tier brings. Its panels come in on timers, and it cannot be closed before a short pause.
class UpgradeRankStarPopup final : public BehaviourWithPlayerProfile {
public:
    /// The two colours of a tier.
    struct Colors {
        Color ColorA;
        Color ColorB;
    };

    std::vector<Handle<game::Button>> CloseButtons;
    float PauseBeforeClose = 1.5f;
    std::vector<Handle<engine::Image>> ColorImagesA;
    std::vector<Handle<engine::Image>> ColorImagesB;
    std::vector<Handle<ParticleSystem>> ColorParticlesA;
    std::vector<Handle<ParticleSystem>> ColorParticlesB;
    Handle<ItemIconUI> Item;
    Handle<UpgradeRankStatRowUI> Power;
    Handle<UpgradeRankStatRowUI> Stat;
    Handle<engine::Image> StatIcon;
    Handle<Label> TraitText;
    std::vector<Colors> RarityColors;  ///< By tier.
    float ItemPanelDelay = 0.2f;
    float RibbonPanelDelay = 0.5f;
    float RibbonPanelNextDelay = 0.25f;
    Handle<SceneObject> ItemPanel;
    std::vector<Handle<SceneObject>> RibbonPanels;
    bool CanClose = false;

    void SetTo(EquipmentItem& item, int previousPower);
    /// Only once the pause is over.
    void Close();

private:
    void AllowClose() { CanClose = true; }
    void ShowItemPanel();
    void ShowNextRibbonPanel();
    void ApplyColors(const Colors& colors);

    void WhenCreated() override;

    size_t _ribbonsShown = 0;
};

}

#pragma once

#include "engine/scene/Component.h"
#include "modes/virus_lab/quests/focus/IVirusLabTaggedFocusSource.h"
#include "modes/virus_lab/scripting/characters/IVirusLabInteractionZone.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {
class Label;
class SceneObject;
class Transform;
}

namespace game {

class Button;
class OnTriggerEnterExit2DDelegate;
class VirusLabFarmUI;

/// A farm building of the lab: the hero walks into its zone, selects it and opens the farm window from its button. A
/// bubble over it tells what can be collected. Its formulas price and size the farm's two skills.
class VirusLabFarmPoint final : public Component, public IVirusLabTaggedFocusSource, public IVirusLabInteractionZone {
public:
    std::int32_t FarmId = 0;  ///< Key in the saved model, unique on its map.
    std::vector<Ref<VirusLabTagConfig>> Tags;
    VirusLabConfig::UpgradeFarmSkillFormula IncomeBonus;
    VirusLabConfig::UpgradeFarmSkillPriceFormula IncomePrice;
    std::int32_t BaseCapacity = 100;
    VirusLabConfig::UpgradeFarmSkillFormula CapacityBonus;
    VirusLabConfig::UpgradeFarmSkillPriceFormula CapacityPrice;
    Handle<OnTriggerEnterExit2DDelegate> Trigger;
    Handle<engine::SceneObject> ButtonHolder;
    Handle<Button> Button;
    Handle<engine::Label> ButtonText;
    Handle<VirusLabFarmUI> FarmTemplate;  ///< The farm window.
    Handle<engine::SceneObject> BubbleHolder;
    Handle<engine::Label> BubbleText;
    Handle<engine::Transform> FocusTarget;  ///< Optional.
    Handle<engine::Transform> ArrowTarget;  ///< Optional.

    bool HeroInside = false;

    std::span<const Ref<VirusLabTagConfig>> FocusTags() const override { return Tags; }
    VirusLabFocusTarget GetFocusTarget() const override;
    Vector2 InteractionPosition() const override;
    bool HasInteraction() const override { return true; }
    void SetSelected(bool selected) override;

    /// Opens the window of the farm the hero stands in.
    void OpenFarm();

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void EachFrame() override;
    void HandleEntered();
    void HandleExited();
};

}

#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "presentation/widgets/CloseButton.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
}

namespace game {

class Button;
class FrontierSkillConfig;
class Text;

/// The upgrade popup of one frontier skill: its value now and after the next step, the step's price, and the refund
/// of the last step.
class FrontierSkillUpgradeUI final : public BehaviourWithPlayerProfile, public CloseButton::IHandler {
public:
    Handle<Text> CaptionText;
    Handle<engine::Image> Icon;
    Handle<Text> CurrentValueText;
    Handle<Text> NextValueText;
    Handle<game::Button> AddButton;
    Handle<Text> CostEnoughText;
    Handle<Text> CostNotEnoughText;
    Handle<SceneObject> EnoughContainer;
    Handle<SceneObject> NotEnoughContainer;
    Handle<SceneObject> MaxLevelContainer;
    Handle<game::Button> SubtractButton;
    Handle<Text> RefundText;
    std::int32_t Index = 0;
    std::function<void()> OnChanged;
    std::function<void()> OnNotEnoughCoinsForUpgrade;

    void SetTo(std::int32_t index, std::function<void()> onChanged, std::function<void()> onNotEnoughCoinsForUpgrade);
    void Refresh();
    /// The value of a level as the skill shows it: "+{0}%", "{0}%" or the bare number.
    static std::string FormatValue(const FrontierSkillConfig& skill, std::int32_t level);
    void Upgrade();
    void Refund();
    void Close() override;

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
};

}

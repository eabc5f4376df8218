#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Image;
class Label;
class SceneObject;
}

namespace game {

class Button;
class VirusLabSkillConfig;

/// One skill of a shop: its icon, name, level against the cap of the shop's star, the value now and after the next
/// level, the price, and what the next star unlocks.
class VirusLabSkillPanelUI final : public BehaviourWithPlayerProfile {
public:
    using BuyCallback = std::function<void(const Ref<VirusLabSkillConfig>&)>;

    Handle<engine::Image> Icon;  ///< Optional, as every view of the row.
    Handle<engine::Label> Title;
    Handle<engine::Label> LevelText;
    Handle<engine::Label> CurrentValueText;
    Handle<engine::Label> NextValueText;
    Handle<engine::SceneObject> ValueArrow;
    Handle<engine::Label> MaxCurrentValueText;
    Handle<Button> BuyButton;
    Handle<engine::Label> PriceText;
    Handle<engine::SceneObject> BuyContainer;
    Handle<engine::SceneObject> MaxContainer;
    Handle<engine::SceneObject> LockOverlay;
    Handle<engine::Label> ShopLevelText;

    Ref<VirusLabSkillConfig> Skill;
    BuyCallback OnBuy;

    const Handle<Button>& UpgradeButton() const { return BuyButton; }

    void SetTo(Ref<VirusLabSkillConfig> skill, std::int32_t shopStar, bool canBuy, const std::string& levelRequirement,
               BuyCallback onBuy);

private:
    void WhenCreated() override;
    void HandleBuy();
    void SetValueTexts(const VirusLabSkillConfig& skill, std::int32_t level, bool belowTotal);
};

}

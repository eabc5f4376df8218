#pragma once

#include "core/pools/BehavioursPoolList.h"
#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Image;
class Label;
class SceneObject;
class Slider;
class Sprite;
class Transform;
}

namespace game {

class Button;
class VirusLabComponent;
class VirusLabConfig;
class VirusLabSkillConfig;
class VirusLabSkillPanelUI;

/// One of the lab's two skill shops, a popup: a row for every skill it sells and the block that buys its next star
/// (always with coins). The cash shop and the coins shop fill in where their skills, star and prices come from.
class VirusLabShopUI : public BehaviourWithPlayerProfile {
public:
    Handle<engine::Transform> SkillsRoot;
    Handle<engine::Slider> StarProgressBar;  ///< Optional, as are the views below unless said.
    Handle<engine::Label> StarProgressText;
    Handle<Button> UpgradeStarButton;
    Handle<engine::Label> UpgradeStarPriceText;
    Handle<engine::SceneObject> UpgradeStarPriceTextContainer;
    Handle<engine::SceneObject> UpgradeStarContainer;
    Handle<engine::SceneObject> UpgradeArrowContainer;
    Handle<engine::SceneObject> UpgradeCurrentStarsContainer;
    Handle<engine::SceneObject> UpgradeNextStarsContainer;
    Handle<engine::SceneObject> UpgradeProgressContainer;
    std::vector<Handle<engine::SceneObject>> StarsCurrent;
    std::vector<Handle<engine::SceneObject>> StarsNext;
    Handle<engine::Image> IconCurrent;
    Handle<engine::Image> IconNext;
    std::vector<Ref<engine::Sprite>> IconsByStar;
    Handle<engine::SceneObject> MaxLevelContainer;
    Handle<engine::Label> CharLevelText;  ///< Required.

    BehavioursPoolList<VirusLabSkillPanelUI> Rows;
    std::int32_t HeroLevelOnOpen = 0;

    virtual const std::vector<Ref<VirusLabSkillConfig>>& Skills() const = 0;
    virtual std::string SkillLevelRequirement() const = 0;
    virtual std::string AnalyticsCurrency() const = 0;
    virtual std::int32_t Star() const = 0;
    virtual std::int32_t StarUpgradedCount() const = 0;
    virtual std::int32_t StarMaxCount() const = 0;
    virtual std::int32_t StarPrice() const = 0;
    virtual bool AtMaxStar() const = 0;
    virtual bool CanUpgradeStar() const = 0;
    virtual bool CanBuySkill(const Ref<VirusLabSkillConfig>& skill) const = 0;
    virtual void BuySkill(const Ref<VirusLabSkillConfig>& skill) = 0;
    virtual void DoUpgradeStar() = 0;

    /// The row of a skill this shop sells, or none.
    Handle<VirusLabSkillPanelUI> GetSkillPanel(const Ref<VirusLabSkillConfig>& skill) const;
    void Buy(const Ref<VirusLabSkillConfig>& skill);
    void UpgradeStar();
    void Refresh();
    void SendLevelUpAnalytics();

protected:
    static VirusLabComponent& VirusLab();
    static const VirusLabConfig* Config();

    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenDestroyed() override;

private:
    void RefreshRows();
    void RefreshStarBlock();
    void RefreshHeroLevel();
};

}

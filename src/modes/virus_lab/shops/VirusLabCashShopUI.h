#pragma once

#include "modes/virus_lab/shops/VirusLabShopUI.h"

namespace game {

/// The base's shop: skills paid in the cash that the hero carries back to the base. Its star is bought with coins.
class VirusLabCashShopUI final : public VirusLabShopUI {
public:
    const std::vector<Ref<VirusLabSkillConfig>>& Skills() const override;
    std::string SkillLevelRequirement() const override { return "viruslab.shop.base.skill.level"; }
    std::string AnalyticsCurrency() const override { return "Cash"; }
    std::int32_t Star() const override;
    std::int32_t StarUpgradedCount() const override;
    std::int32_t StarMaxCount() const override;
    std::int32_t StarPrice() const override;
    bool AtMaxStar() const override;
    bool CanUpgradeStar() const override;
    bool CanBuySkill(const Ref<VirusLabSkillConfig>& skill) const override;
    void BuySkill(const Ref<VirusLabSkillConfig>& skill) override;
    void DoUpgradeStar() override;
};

}

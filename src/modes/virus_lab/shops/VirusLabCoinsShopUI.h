/*
 * Declares the coins variant of the shop screen, which fills in the skills, star and payments that
 * the common screen asks for. Skills and star are both paid in coins here, unlike in the cash
 * shop.
 */
#pragma once

#include "modes/virus_lab/shops/VirusLabShopUI.h"

namespace game {

/// The implants shop: skills paid in event coins. Its star is bought with coins.
class VirusLabCoinsShopUI final : public VirusLabShopUI {
public:
    const std::vector<Ref<VirusLabSkillConfig>>& Skills() const override;
    std::string SkillLevelRequirement() const override { return "viruslab.shop.implants.skill.level"; }
    // Analytics gets the name Gold, although purchases here go through SpendCoins.
    std::string AnalyticsCurrency() const override { return "Gold"; }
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

/*
 * Supplies the common shop screen with the skills sold for coins and their star. It keeps no state
 * of its own: each call asks the config or the lab component, so the answers follow every
 * purchase.
 */
#include "modes/virus_lab/shops/VirusLabCoinsShopUI.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabCoinsShopUI, VirusLabShopUI) {}

const std::vector<Ref<VirusLabSkillConfig>>& VirusLabCoinsShopUI::Skills() const {
    return Config()->CoinsSkills;
}

std::int32_t VirusLabCoinsShopUI::Star() const {
    return VirusLab().CoinsStar();
}

std::int32_t VirusLabCoinsShopUI::StarUpgradedCount() const {
    return VirusLab().GetCoinsUpgradedCount();
}

std::int32_t VirusLabCoinsShopUI::StarMaxCount() const {
    return VirusLab().GetCoinsMaxCount();
}

std::int32_t VirusLabCoinsShopUI::StarPrice() const {
    return VirusLab().CoinsStarUpgradePrice();
}

bool VirusLabCoinsShopUI::AtMaxStar() const {
    // The number of entries in CoinsStars is the highest star: with 3 entries, star 3 is at the
    // maximum and star 2 is not.
    return Star() >= static_cast<std::int32_t>(Config()->CoinsStars.size());
}

bool VirusLabCoinsShopUI::CanUpgradeStar() const {
    return VirusLab().CanUpgradeCoinsStar();
}

bool VirusLabCoinsShopUI::CanBuySkill(const Ref<VirusLabSkillConfig>& skill) const {
    return VirusLab().CanUpgradeCoinsSkill(skill.Get());
}

// The caller must have made sure that CanBuySkill holds, since nothing is checked here. The price
// is taken before the upgrade, so it belongs to the level being bought.
void VirusLabCoinsShopUI::BuySkill(const Ref<VirusLabSkillConfig>& skill) {
    VirusLabComponent& lab = VirusLab();
    lab.SpendCoins(lab.GetSkillUpgradePrice(skill.Get()));
    lab.UpgradeCoinsSkill(skill.Get());
}

// A star is paid in coins in both shops.
void VirusLabCoinsShopUI::DoUpgradeStar() {
    VirusLabComponent& lab = VirusLab();
    // Paid before the star rises, so the price is that of the star being bought.
    lab.SpendCoins(lab.CoinsStarUpgradePrice());
    lab.UpgradeCoinsStar();
}

}

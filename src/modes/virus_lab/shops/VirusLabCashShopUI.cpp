/*
 * Supplies the common shop screen with the cash skills and their star. Values are read from the
 * config and the lab component on each call, so nothing here can go stale after a purchase.
 */
#include "modes/virus_lab/shops/VirusLabCashShopUI.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/shops/VirusLabSkillConfig.h"
#include "modes/virus_lab/state/VirusLabComponent.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabCashShopUI, VirusLabShopUI) {}

const std::vector<Ref<VirusLabSkillConfig>>& VirusLabCashShopUI::Skills() const {
    return Config()->CashSkills;
}

std::int32_t VirusLabCashShopUI::Star() const {
    return VirusLab().CashStar();
}

std::int32_t VirusLabCashShopUI::StarUpgradedCount() const {
    return VirusLab().GetCashUpgradedCount();
}

std::int32_t VirusLabCashShopUI::StarMaxCount() const {
    return VirusLab().GetCashMaxCount();
}

std::int32_t VirusLabCashShopUI::StarPrice() const {
    return VirusLab().CashStarUpgradePrice();
}

bool VirusLabCashShopUI::AtMaxStar() const {
    // With 3 entries in CashStars, star 2 is below the maximum and star 3 is at it.
    return Star() >= static_cast<std::int32_t>(Config()->CashStars.size());
}

bool VirusLabCashShopUI::CanUpgradeStar() const {
    return VirusLab().CanUpgradeCashStar();
}

bool VirusLabCashShopUI::CanBuySkill(const Ref<VirusLabSkillConfig>& skill) const {
    return VirusLab().CanUpgradeCashSkill(skill.Get());
}

// Does not check the price or the level itself, so CanBuySkill has to hold before the call. The
// price is read before the upgrade, so it belongs to the level being bought.
void VirusLabCashShopUI::BuySkill(const Ref<VirusLabSkillConfig>& skill) {
    VirusLabComponent& lab = VirusLab();
    lab.SpendCash(lab.GetSkillUpgradePrice(skill.Get()));
    lab.UpgradeCashSkill(skill.Get());
}

// A star is paid in coins in both shops.
void VirusLabCashShopUI::DoUpgradeStar() {
    VirusLabComponent& lab = VirusLab();
    // Paid before the star rises, for the same reason as in BuySkill.
    lab.SpendCoins(lab.CashStarUpgradePrice());
    lab.UpgradeCashStar();
}

}

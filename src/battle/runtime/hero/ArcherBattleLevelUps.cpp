/*
 * Keeps the archer's experience and spends it on skills. AddExperience fills the balance,
 * CanUpgradeSkill compares it with the price at the current level, and UpgradeSkill pays, raises
 * the level and runs the skill's actions on the active battle's hero. A skill enters SkillLevels
 * with its first purchase, and that entry also marks that its InitAction is not to run again.
 */
#include "battle/runtime/hero/ArcherBattleLevelUps.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/hero/ArcherBattleSkillConfig.h"
#include "battle/runtime/hero/Hero.h"
#include "core/values/IValueGetter.h"

#include <algorithm>

namespace game {

namespace {

void ApplyToHero(const Ref<IUnitAction>& action) {
    if (action) {
        Hero& hero = *Battle::Active->Hero;
        action->Apply(hero, {hero});
    }
}

// Without an experience skill in the battle's config, amounts stay unscaled.
float ExperienceMultiplier() {
    const Ref<ArcherBattleSkillConfig> skill = Battle::Config->Meta->GetArcherExperienceBattleSkill();
    return skill ? skill->CurrentValue->Get() : 1.0f;
}

}

void ArcherBattleLevelUps::AddExperience(int amount, bool applySkillBonus) {
    Experience += (applySkillBonus ? ExperienceMultiplier() : 1.0f) * static_cast<float>(amount);
}

int ArcherBattleLevelUps::GetSkillLevel(const ArcherBattleSkillConfig& skill) const {
    const int* level = SkillLevels.Find(&skill);
    return level ? *level : 0;
}

bool ArcherBattleLevelUps::IsMaxSkillLevel(const ArcherBattleSkillConfig& skill) const {
    return skill.MaxLevel >= 0 && GetSkillLevel(skill) >= skill.MaxLevel;
}

float ArcherBattleLevelUps::GetSkillUpgradePrice(const ArcherBattleSkillConfig& skill) const {
    const auto level = static_cast<float>(GetSkillLevel(skill));
    const ArcherBattleSkillConfig::UpgradePriceData& curve = skill.UpgradePrice;
    // With A 1, B 2 and C 3, going from level 2 to 3 costs 4 + 4 + 3 = 11.
    return curve.A * level * level + curve.B * level + curve.C;
}

bool ArcherBattleLevelUps::CanUpgradeSkill(const ArcherBattleSkillConfig& skill) const {
    const float price = GetSkillUpgradePrice(skill);
    return !IsMaxSkillLevel(skill) && (price <= 0.0f || Experience >= price);
}

void ArcherBattleLevelUps::UpgradeSkill(ArcherBattleSkillConfig& skill) {
    if (!CanUpgradeSkill(skill)) {
        return;
    }
    // Paid before the level rises, because the price depends on the level. The clamp keeps a
    // negative price from adding experience.
    Experience -= std::max(GetSkillUpgradePrice(skill), 0.0f);
    if (!SkillLevels.Contains(&skill)) {
        // Stored before InitAction runs, so that action still finds level 0.
        SkillLevels[skill] = 0;
        ApplyToHero(skill.InitAction);
    }
    ++SkillLevels[skill];
    ApplyToHero(skill.UpgradedAction);
}

float ArcherBattleLevelUps::GetSkillValue(const ArcherBattleSkillConfig& skill) const {
    return GetSkillValue(skill, GetSkillLevel(skill));
}

float ArcherBattleLevelUps::GetSkillValue(const ArcherBattleSkillConfig& skill, int level) const {
    // The bonus is flat: level 1 and level 5 both give BonusValue.
    return level < 1 ? 0.0f : skill.BonusValue;
}

float ArcherBattleLevelUps::GetSkillNextLevelValue(const ArcherBattleSkillConfig& skill) const {
    return GetSkillValue(skill, GetSkillLevel(skill) + 1);
}

}

#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class ArcherBattleSkillConfig;

/// The archer mode's experience within one battle, and the skills bought with it.
class ArcherBattleLevelUps final : public virtual Object {
public:
    float Experience = 0.0f;
    OrderedMap<Ref<ArcherBattleSkillConfig>, int> SkillLevels;

    void AddExperience(int amount, bool applySkillBonus);
    /// 0 for one that was never bought.
    int GetSkillLevel(const ArcherBattleSkillConfig& skill) const;
    bool IsMaxSkillLevel(const ArcherBattleSkillConfig& skill) const;
    float GetSkillUpgradePrice(const ArcherBattleSkillConfig& skill) const;
    bool CanUpgradeSkill(const ArcherBattleSkillConfig& skill) const;
    void UpgradeSkill(ArcherBattleSkillConfig& skill);
    float GetSkillValue(const ArcherBattleSkillConfig& skill) const;
    float GetSkillValue(const ArcherBattleSkillConfig& skill, int level) const;
    float GetSkillNextLevelValue(const ArcherBattleSkillConfig& skill) const;
};

}

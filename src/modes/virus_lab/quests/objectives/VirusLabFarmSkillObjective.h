/*
 * Describes a goal on a farm's income or capacity level and the objective that reads it. It keeps
 * the base offset of 0, so the designer's number equals the saved level.
 */
#pragma once

#include "modes/virus_lab/objects/farms/VirusLabFarmSkill.h"
#include "modes/virus_lab/quests/objectives/VirusLabFarmObjective.h"

namespace game {

/// Bring a farm's income or capacity to a level.
class VirusLabFarmSkillObjectiveData final : public VirusLabFarmObjectiveData {
public:
    // The field is optional in the description, so a record that leaves it out asks for income.
    VirusLabFarmSkill Skill = VirusLabFarmSkill::Income;

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
    bool IsCapacity() const { return Skill == VirusLabFarmSkill::Capacity; }
};

class VirusLabFarmSkillObjective final : public VirusLabFarmObjective {
public:
    VirusLabFarmSkillObjective(Handle<VirusLabQuest> quest, const VirusLabFarmSkillObjectiveData& data);

    int GetFarmLevel(const VirusLabFarm& farm) const override;
    int GetLevelLimit() const override;

private:
    // The same record the base class holds, kept under its full type to reach the skill.
    const VirusLabFarmSkillObjectiveData& _skillData;
};

}

#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabFarmObjective.h"

namespace game {

enum class VirusLabFarmSkill;

/// Bring a farm's income or capacity to a level.
class VirusLabFarmSkillObjectiveData final : public VirusLabFarmObjectiveData {
public:
    int Skill = 0;  ///< A VirusLabFarmSkill: 0 income, 1 capacity.

    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
    bool IsCapacity() const { return Skill == 1; }
};

class VirusLabFarmSkillObjective final : public VirusLabFarmObjective {
public:
    VirusLabFarmSkillObjective(Handle<VirusLabQuest> quest, const VirusLabFarmSkillObjectiveData& data);

    int GetFarmLevel(const VirusLabFarm& farm) const override;
    int GetLevelLimit() const override;

private:
    const VirusLabFarmSkillObjectiveData& _skillData;
};

}

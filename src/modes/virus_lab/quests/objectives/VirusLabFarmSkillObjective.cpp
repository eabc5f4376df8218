/*
 * Turns the shared farm objective towards one of a farm's two skills, income or capacity. The
 * record picks the skill, and the base class calls GetFarmLevel for tracking and focusing alike.
 */
#include "modes/virus_lab/quests/objectives/VirusLabFarmSkillObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabFarmSkillObjectiveData, VirusLabFarmObjectiveData) {
    FIELD(Skill).Optional();
}

Ref<VirusLabQuestObjective> VirusLabFarmSkillObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabFarmSkillObjective>(quest, *this);
}

VirusLabFarmSkillObjective::VirusLabFarmSkillObjective(Handle<VirusLabQuest> quest,
                                                       const VirusLabFarmSkillObjectiveData& data)
    : VirusLabFarmObjective(quest, data), _skillData(data) {}

int VirusLabFarmSkillObjective::GetFarmLevel(const VirusLabFarm& farm) const {
    // Any skill other than capacity is read as income.
    return _skillData.IsCapacity() ? farm.CapacityLevel() : farm.IncomeLevel();
}

int VirusLabFarmSkillObjective::GetLevelLimit() const {
    const auto& limits = VirusLabQuestAccess::Battle().Config()->Farm.MaxLevelByFarmLevel;
    // Takes the last entry as the highest without comparing the others, so the table must not peak
    // earlier. An empty table gives 0, and the resulting range 1 to 0 makes Validate reject every
    // wanted level.
    return limits.empty() ? 0 : limits.back();
}

}

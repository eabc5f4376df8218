/*
 * Supplies the level of one farm skill, read from the farm, and its limit, read from the lab
 * config.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabFarmSkillLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabFarmSkillLevelCondition, VirusLabFarmCondition) {
    FIELD(Skill).Optional();
}

int VirusLabFarmSkillLevelCondition::GetFarmLevel(const VirusLabFarm& farm) const {
    // Any value other than Capacity reads the income level.
    return Skill == VirusLabFarmSkill::Capacity ? farm.CapacityLevel() : farm.IncomeLevel();
}

int VirusLabFarmSkillLevelCondition::GetLevelLimit() const {
    const auto& limits = VirusLabQuestAccess::Battle().Config()->Farm.MaxLevelByFarmLevel;
    // Both skills share this limit, the last entry of the list: 3, 5, 8 gives 8. An empty list
    // gives 0, since back() needs an element.
    return limits.empty() ? 0 : limits.back();
}

std::string VirusLabFarmSkillLevelCondition::GetEditorText() const {
    return FormatInvariant("farm {0} {1} {2}", TagName(), Skill == VirusLabFarmSkill::Capacity ? "Capacity" : "Income",
                           Level);
}

}

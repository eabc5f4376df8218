/*
 * Applies the farm condition to the farm's own level; the choice of farm, the tag's name and the
 * validation come from the base.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabFarmLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabFarmLevelCondition, VirusLabFarmCondition) {}

int VirusLabFarmLevelCondition::GetFarmLevel(const VirusLabFarm& farm) const {
    return farm.Level();
}

int VirusLabFarmLevelCondition::GetLevelLimit() const {
    // The limit follows the config: with 5 entries in FarmLevels, Validate passes on the range 1
    // to 5.
    return static_cast<int>(VirusLabQuestAccess::Battle().Config()->Farm.FarmLevels.size());
}

std::string VirusLabFarmLevelCondition::GetEditorText() const {
    return FormatInvariant("farm {0} {1}", TagName(), Level);
}

}

/*
 * Supplies the farm's own level and its upper limit to the shared farm objective, which does the
 * tracking, focusing and checking.
 */
#include "modes/virus_lab/quests/objectives/VirusLabFarmLevelObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabFarmLevelObjectiveData, VirusLabFarmObjectiveData) {}

Ref<VirusLabQuestObjective> VirusLabFarmLevelObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabFarmLevelObjective>(quest, *this);
}

int VirusLabFarmLevelObjective::GetFarmLevel(const VirusLabFarm& farm) const {
    return farm.Level();
}

// Read from the battle's config on each call, so the content check follows the table when its
// length changes.
int VirusLabFarmLevelObjective::GetLevelLimit() const {
    return static_cast<int>(VirusLabQuestAccess::Battle().Config()->Farm.FarmLevels.size());
}

}

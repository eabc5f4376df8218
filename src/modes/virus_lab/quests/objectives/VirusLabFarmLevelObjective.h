/*
 * Specialises the farm objective to the farm's own level, leaving only the reading of that level,
 * its limit and the offset to define.
 */
#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabFarmObjective.h"

namespace game {

/// Bring a farm to a level, counted from 1.
class VirusLabFarmLevelObjectiveData final : public VirusLabFarmObjectiveData {
public:
    Ref<VirusLabQuestObjective> Create(const Handle<VirusLabQuest>& quest) const override;
};

class VirusLabFarmLevelObjective final : public VirusLabFarmObjective {
public:
    using VirusLabFarmObjective::VirusLabFarmObjective;

    // A wanted level of 3 is met once the farm's saved level is 2.
    int LevelOffset() const override { return 1; }
    int GetFarmLevel(const VirusLabFarm& farm) const override;
    int GetLevelLimit() const override;
};

}

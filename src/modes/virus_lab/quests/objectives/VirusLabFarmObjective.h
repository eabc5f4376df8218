#pragma once

#include "modes/virus_lab/quests/objectives/VirusLabLevelObjective.h"

namespace game {

class VirusLabFarm;
class VirusLabTagConfig;

/// The record of an objective over the level of a farm: the farm of a tag, or the best farm of the level.
class VirusLabFarmObjectiveData : public VirusLabLevelObjectiveData {
public:
    Ref<VirusLabTagConfig> Tag;
};

/// Follows the farms' changes and keeps the level it last read.
class VirusLabFarmObjective : public VirusLabLevelObjective {
public:
    int CurrentLevel = 0;

    VirusLabFarmObjective(Handle<VirusLabQuest> quest, const VirusLabFarmObjectiveData& data);

    int Level() const override { return CurrentLevel; }
    virtual int GetFarmLevel(const VirusLabFarm& farm) const = 0;
    /// The highest level there is; for the content check.
    virtual int GetLevelLimit() const = 0;

    void Attach() override;
    void Detach() override;
    bool TryGetFocusTarget(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation) const override;

private:
    const VirusLabFarmObjectiveData& _farmData;
    Subscription _subscription = Subscription::None;

    void RefreshLevel();
    void HandleFarmChanged();
};

}

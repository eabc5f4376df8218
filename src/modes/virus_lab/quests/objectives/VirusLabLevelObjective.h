#pragma once

#include "modes/virus_lab/quests/objectives/IVirusLabQuestObjectiveData.h"
#include "modes/virus_lab/quests/objectives/VirusLabQuestObjective.h"

namespace game {

/// The record of an objective that waits for some level to be reached.
class VirusLabLevelObjectiveData : public IVirusLabQuestObjectiveData {
public:
    int Level = 1;
    std::string Text;  ///< Text key with {0} the level shown and {1} the level wanted.
};

/// Reads a lasting level of the world, so it cannot be completed twice. With a level offset of 1 the designer counts
/// from 1 where the saved level counts from 0.
class VirusLabLevelObjective : public VirusLabQuestObjective {
public:
    VirusLabLevelObjective(Handle<VirusLabQuest> quest, const VirusLabLevelObjectiveData& data);

    virtual int Level() const = 0;
    virtual int LevelOffset() const { return 0; }
    const VirusLabLevelObjectiveData& Data() const { return _data; }

    bool CanRepeat() const override { return false; }
    bool IsCompleted() const override;
    std::string GetText() const override;
    /// Re-checks the quest.
    void Refresh();
    /// Reports a wanted level outside min..max, both counted as the saved level.
    void ValidateLevel(VirusLabQuestValidation& validation, int min, int max) const;

private:
    const VirusLabLevelObjectiveData& _data;
};

}

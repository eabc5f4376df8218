#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

/// Beat a number of enemies, any of them, while this objective is the quest's active one.
class MazeKillEnemiesObjectiveData final : public IMazeQuestObjectiveData {
public:
    int Count = 0;
    std::string Text;  ///< Text key; {0} beaten so far, {1} the count asked for.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Counts in the quest's saved progress; the count grows only through the maze's kill reports.
class MazeKillEnemiesObjective final : public MazeAbstractQuestObjective {
public:
    int Count = 0;
    std::string Text;

    MazeKillEnemiesObjective(Ref<MazeQuestConfig> quest, int count, std::string text);

    bool IsNothingToKill() const { return Count < 1; }
    /// One more, never past the count.
    void IncrementProgress() const;
    bool CanCompleteBeforeQuestTaken() const override { return IsNothingToKill(); }
    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

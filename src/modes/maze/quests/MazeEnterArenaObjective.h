/*
 * Pairs the configured goal of visiting an arena with the objective that tests it at run time.
 */
#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

/// Enter an arena of the maze.
class MazeEnterArenaObjectiveData final : public IMazeQuestObjectiveData {
public:
    // Must be 0 or more for the quest to have a focus: MazeObjectiveTarget reads a negative index
    // as no location.
    int ArenaIndex = 0;
    std::string Text;  ///< Text key.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Met once the arena was entered.
class MazeEnterArenaObjective final : public MazeAbstractQuestObjective {
public:
    int ArenaIndex = 0;
    std::string Text;

    MazeEnterArenaObjective(Ref<MazeQuestConfig> quest, int arenaIndex, std::string text);

    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

/// Clear the cell of an anchor: beat what stands there, take it or open it.
class MazeClearCellObjectiveData : public IMazeQuestObjectiveData {
public:
    std::string AnchorId;
    std::string Text;  ///< Text key.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Beat the one enemy on an anchor's cell.
class MazeKillSpecificEnemyObjectiveData final : public MazeClearCellObjectiveData {};

/// Open the gate on an anchor's cell.
class MazeOpenGateObjectiveData final : public MazeClearCellObjectiveData {};

/// Met once the anchor's cell is visited in its own arena.
class MazeClearCellObjective final : public MazeAbstractQuestObjective {
public:
    std::string AnchorId;
    std::string Text;

    MazeClearCellObjective(Ref<MazeQuestConfig> quest, std::string anchorId, std::string text);

    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

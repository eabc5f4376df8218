#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

/// Reveal what lies hidden on an anchor's cell.
class MazeRevealCellObjectiveData final : public IMazeQuestObjectiveData {
public:
    std::string AnchorId;
    std::string Text;  ///< Text key.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Met once the stash of the anchor's cell is revealed in its own arena.
class MazeRevealCellObjective final : public MazeAbstractQuestObjective {
public:
    std::string AnchorId;
    std::string Text;

    MazeRevealCellObjective(Ref<MazeQuestConfig> quest, std::string anchorId, std::string text);

    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

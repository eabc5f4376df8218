/*
 * Builds a live objective from an anchor id and a text key, and judges it by whether the anchor's
 * cell was visited. The anchor is looked up afresh at each check.
 */
#include "modes/maze/quests/MazeClearCellObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeClearCellObjectiveData, IMazeQuestObjectiveData) {
    FIELD(AnchorId);
    FIELD(Text);
}

// This kind and the gate kind add no fields and inherit Create, so they yield the same live
// objective.
DESCRIBE(MazeKillSpecificEnemyObjectiveData, MazeClearCellObjectiveData) {}

DESCRIBE(MazeOpenGateObjectiveData, MazeClearCellObjectiveData) {}

Ref<MazeAbstractQuestObjective> MazeClearCellObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeClearCellObjective>(quest, AnchorId, Text);
}

MazeClearCellObjective::MazeClearCellObjective(Ref<MazeQuestConfig> quest, std::string anchorId, std::string text)
    : MazeAbstractQuestObjective(std::move(quest)), AnchorId(std::move(anchorId)), Text(std::move(text)) {}

bool MazeClearCellObjective::IsCompleted() const {
    const Maze::Anchor* anchor = Maze::Active->GetAnchor(AnchorId);
    // An anchor that is not found leaves the objective unmet.
    if (!anchor) {
        return false;
    }
    // The arena index goes along with the cell, so equal coordinates in another arena do not
    // count.
    return Maze::Component().IsCellVisited(anchor->ArenaIndex, anchor->Data.Cell);
}

std::string MazeClearCellObjective::GetText() const {
    return Localized(Text);
}

MazeObjectiveTarget MazeClearCellObjective::GetTarget() const {
    return MazeObjectiveTarget::ByAnchor(AnchorId);
}

}

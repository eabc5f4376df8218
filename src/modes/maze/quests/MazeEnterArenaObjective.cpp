/*
 * Met when the maze component reports one arena as visited. The objective gets its own copies of
 * the index and text from the data and stores no progress.
 */
#include "modes/maze/quests/MazeEnterArenaObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeEnterArenaObjectiveData, IMazeQuestObjectiveData) {
    FIELD(ArenaIndex);
    FIELD(Text);
}

Ref<MazeAbstractQuestObjective> MazeEnterArenaObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeEnterArenaObjective>(quest, ArenaIndex, Text);
}

MazeEnterArenaObjective::MazeEnterArenaObjective(Ref<MazeQuestConfig> quest, int arenaIndex, std::string text)
    : MazeAbstractQuestObjective(std::move(quest)), ArenaIndex(arenaIndex), Text(std::move(text)) {}

bool MazeEnterArenaObjective::IsCompleted() const {
    return Maze::Component().IsArenaVisited(ArenaIndex);
}

std::string MazeEnterArenaObjective::GetText() const {
    return Localized(Text);
}

// Cell 0,0 is used only if the hero is already in that arena. From another arena,
// Maze::TryResolveCellFocus leads to a teleport instead.
MazeObjectiveTarget MazeEnterArenaObjective::GetTarget() const {
    return MazeObjectiveTarget::ByLocation(ArenaIndex, Vector2Int{0, 0});
}

}

// What scenarios read of the maze's quests and world objects.
#include "engine/format/Format.h"
#include "engine/script/ScriptCommands.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/ScriptedPlayer.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/state/MazeComponent.h"

#include <string>

namespace game {
namespace {

MazeComponent& CurrentMaze() {
    return ScriptedPlayer::Current().Maze();
}

}

/// "id:objective" for every taken quest, in the order taken; the objective index passes the objectives' count by one
/// once the quest is handed in.
SCRIPT_VALUE("maze-quests") {
    MazeComponent& maze = CurrentMaze();
    std::string text;
    for (const std::int32_t id : maze.GetActiveQuests()) {
        text += (text.empty() ? "" : " ") + engine::Format("{0}:{1}", id, maze.GetQuestObjectiveIndex(id));
    }
    return text;
}

/// The collected entities, as "quest items, treasures, arenas, titans, doors, survivors".
SCRIPT_VALUE("maze-collected") {
    MazeComponent& maze = CurrentMaze();
    return engine::Format(
        "{0},{1},{2},{3},{4},{5}", maze.GetCollectedCount(MazeCollectEntityType::QuestItem),
        maze.GetCollectedCount(MazeCollectEntityType::Treasure), maze.GetCollectedCount(MazeCollectEntityType::Arena),
        maze.GetCollectedCount(MazeCollectEntityType::Titan), maze.GetCollectedCount(MazeCollectEntityType::Door),
        maze.GetCollectedCount(MazeCollectEntityType::Survivor));
}

}

/*
 * Reads and writes an objective's progress through the maze component under the quest's id, so
 * objectives of one quest share one value.
 */
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

MazeAbstractQuestObjective::MazeAbstractQuestObjective(Ref<MazeQuestConfig> questConfig)
    : QuestConfig(std::move(questConfig)) {}

int MazeAbstractQuestObjective::QuestId() const {
    // Needs a quest configuration, and so do both progress methods.
    return QuestConfig->Id;
}

int MazeAbstractQuestObjective::ProgressValue() const {
    return Maze::Component().GetQuestProgressValue(QuestId());
}

void MazeAbstractQuestObjective::SetProgressValue(int value) const {
    Maze::Component().SetQuestProgressValue(QuestId(), value);
}

}

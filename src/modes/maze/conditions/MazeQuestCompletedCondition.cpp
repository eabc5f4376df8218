/*
 * Looks up the configured quest by id among the active maze's quests and asks it whether it is
 * completed.
 */
#include "modes/maze/conditions/MazeQuestCompletedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeQuestCompletedCondition, IMazeCondition) {
    FIELD(Quest);
}

bool MazeQuestCompletedCondition::IsMet() const {
    if (!Quest || !Maze::Active) {
        return false;
    }
    const Ref<MazeQuest>* quest = Maze::Active->QuestsById.Find(Quest->Id);
    // The lookup result and the reference it points to are tested separately.
    return quest && *quest && (*quest)->IsQuestCompleted();
}

}

/*
 * Builds the live objective for a quest step that sends the player to take another quest. It
 * listens to nothing and stores no progress: completion is read from the saved quest records,
 * while the anchor only tells where to point the player.
 */
#include "modes/maze/quests/MazeTakeQuestObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeTakeQuestObjectiveData, IMazeQuestObjectiveData) {
    FIELD(AnchorId);
    FIELD(TargetQuest);
    FIELD(Text);
}

Ref<MazeAbstractQuestObjective> MazeTakeQuestObjectiveData::Create(const Ref<MazeQuestConfig>& quest) const {
    return New<MazeTakeQuestObjective>(quest, AnchorId, TargetQuest, Text);
}

MazeTakeQuestObjective::MazeTakeQuestObjective(Ref<MazeQuestConfig> quest, std::string anchorId,
                                               Ref<MazeQuestConfig> targetQuest, std::string text)
    : MazeAbstractQuestObjective(std::move(quest)),
      AnchorId(std::move(anchorId)),
      TargetQuest(std::move(targetQuest)),
      Text(std::move(text)) {}

bool MazeTakeQuestObjective::IsCompleted() const {
    // A quest's record stays after its last objective, so a target quest taken or even finished
    // earlier meets this at once.
    return Maze::Component().IsQuestStarted(TargetQuest->Id);
}

std::string MazeTakeQuestObjective::GetText() const {
    return Localized(Text);
}

MazeObjectiveTarget MazeTakeQuestObjective::GetTarget() const {
    return MazeObjectiveTarget::ByAnchor(AnchorId);
}

}

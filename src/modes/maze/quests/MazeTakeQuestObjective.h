#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"

namespace game {

/// Take another quest, from the character on an anchor's cell.
class MazeTakeQuestObjectiveData final : public IMazeQuestObjectiveData {
public:
    std::string AnchorId;
    Ref<MazeQuestConfig> TargetQuest;
    std::string Text;  ///< Text key.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Met once the target quest is taken.
class MazeTakeQuestObjective final : public MazeAbstractQuestObjective {
public:
    std::string AnchorId;
    Ref<MazeQuestConfig> TargetQuest;
    std::string Text;

    MazeTakeQuestObjective(Ref<MazeQuestConfig> quest, std::string anchorId, Ref<MazeQuestConfig> targetQuest,
                           std::string text);

    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

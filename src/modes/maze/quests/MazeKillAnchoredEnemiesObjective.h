#pragma once

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/world/MazeAnchorType.h"

namespace game {

/// Beat every enemy that stands on an anchor of one type, in any arena of the maze.
class MazeKillAnchoredEnemiesObjectiveData final : public IMazeQuestObjectiveData {
public:
    MazeAnchorType Type = MazeAnchorType::QuestEnemy1;
    std::string Text;  ///< Text key; {0} beaten so far, {1} all of them.

    Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const override;
};

/// Met once the cell of every anchor of the type is visited in its own arena; at once when there is none.
class MazeKillAnchoredEnemiesObjective final : public MazeAbstractQuestObjective {
public:
    MazeAnchorType Type = MazeAnchorType::QuestEnemy1;
    std::string Text;

    MazeKillAnchoredEnemiesObjective(Ref<MazeQuestConfig> quest, MazeAnchorType type, std::string text);

    int TotalCount() const;
    int KilledCount() const;
    bool IsCompleted() const override;
    std::string GetText() const override;
    MazeObjectiveTarget GetTarget() const override;
};

}

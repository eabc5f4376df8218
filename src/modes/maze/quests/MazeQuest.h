#pragma once

#include "engine/object/Object.h"
#include "modes/maze/quests/MazeObjectiveTarget.h"

namespace game {

class MazeAbstractQuestObjective;
class MazeQuestConfig;

/// A taken quest while the maze scene runs. Its state is the saved record of the maze component: the objective
/// index runs from 0 through the objectives to their count (ready to hand in) and one past it (completed).
class MazeQuest final : public virtual Object {
public:
    Ref<MazeQuestConfig> Config;
    Ref<MazeAbstractQuestObjective> ActiveObjective;  ///< None while ready or completed.

    explicit MazeQuest(Ref<MazeQuestConfig> config);

    void Initialize();
    int QuestId() const;
    int ActiveObjectiveIndex() const;
    bool IsReadyToComplete() const;
    bool IsQuestCompleted() const;
    bool CompleteWithoutReturn() const;

    void CreateActiveObjective();
    /// Moves past every objective that is met; true when it moved at all.
    bool CheckActiveObjectiveCompleted();
    void CompleteActiveObjective();
    /// Only when ready.
    void CompleteQuest();
    /// The active objective's target; the giver's cell while ready; none otherwise.
    MazeObjectiveTarget GetFocusTarget() const;

private:
    int ObjectivesCount() const;
};

}

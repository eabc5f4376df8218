#pragma once

#include "engine/object/Object.h"
#include "modes/maze/quests/MazeObjectiveTarget.h"

#include <string>

namespace game {

class MazeQuestConfig;

/// The live form of one objective of a quest. Its counted progress, where it has one, lives in the quest's saved
/// record, so that the objective itself can be made again at any time.
class MazeAbstractQuestObjective : public virtual Object {
public:
    Ref<MazeQuestConfig> QuestConfig;

    explicit MazeAbstractQuestObjective(Ref<MazeQuestConfig> questConfig);

    int QuestId() const;
    int ProgressValue() const;
    void SetProgressValue(int value) const;

    /// Whether the world may meet it before the quest is taken.
    virtual bool CanCompleteBeforeQuestTaken() const { return true; }
    virtual bool IsCompleted() const = 0;
    /// Localised.
    virtual std::string GetText() const = 0;
    virtual MazeObjectiveTarget GetTarget() const = 0;
};

}

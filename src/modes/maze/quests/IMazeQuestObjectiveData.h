#pragma once

#include "engine/object/Object.h"

namespace game {

class MazeAbstractQuestObjective;
class MazeQuestConfig;

/// An objective as a quest configuration writes it; makes the live objective of a quest.
class IMazeQuestObjectiveData : public virtual Object {
public:
    virtual Ref<MazeAbstractQuestObjective> Create(const Ref<MazeQuestConfig>& quest) const = 0;
};

}

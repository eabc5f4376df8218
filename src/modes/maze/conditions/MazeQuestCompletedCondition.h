#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

namespace game {

class MazeQuestConfig;

/// The live world holds the quest and it is completed; a quest never started is not.
class MazeQuestCompletedCondition final : public IMazeCondition {
public:
    Ref<MazeQuestConfig> Quest;

    bool IsMet() const override;
};

}

#pragma once

#include "modes/maze/conditions/IMazeCondition.h"
#include "modes/maze/state/MazeCollectEntityType.h"

#include <cstdint>

namespace game {

/// At least Count of the entity were collected.
class MazeEntityCollectedCondition final : public IMazeCondition {
public:
    MazeCollectEntityType Entity = MazeCollectEntityType::QuestItem;
    std::int32_t Count = 1;

    bool IsMet() const override;
};

}

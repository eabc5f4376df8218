#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

#include <string>

namespace game {

/// The anchor's cell was cleared in its own arena, also while another arena is loaded.
class MazeCellClearedCondition final : public IMazeCondition {
public:
    std::string AnchorId;

    bool IsMet() const override;
};

}

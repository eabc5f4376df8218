#pragma once

#include "modes/maze/conditions/IMazeCondition.h"

#include <string>

namespace game {

/// The anchor's cell shows its hidden stash in its own arena.
class MazeStashRevealedCondition final : public IMazeCondition {
public:
    std::string AnchorId;

    bool IsMet() const override;
};

}

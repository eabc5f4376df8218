#pragma once

#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the maze event, and whether a launch of it is active.
class MazeEventAvailableDelegate final : public IEventAvailableDelegate, public IEventActiveDelegate {
public:
    bool IsAvailable() override;
    bool IsActive() override;
};

}

#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the space race runs for the current player now.
class SpaceRaceEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
    bool IsActive();

private:
    DESCRIBED;
};

}

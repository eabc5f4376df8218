#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the crazy race runs for the current player now.
class CrazyRaceEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
    bool IsActive();

private:
    DESCRIBED;
};

}

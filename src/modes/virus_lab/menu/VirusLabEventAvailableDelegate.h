#pragma once

#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the lab event, and whether a run of it is active.
class VirusLabEventAvailableDelegate final : public IEventAvailableDelegate, public IEventActiveDelegate {
public:
    bool IsAvailable() override;
    bool IsActive() override;
};

}

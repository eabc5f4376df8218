#pragma once

#include "meta/events/buttons/IEventActiveDelegate.h"
#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the tower-defence event, and whether a run of it is active.
class TurrholdEventAvailableDelegate final : public IEventAvailableDelegate, public IEventActiveDelegate {
public:
    bool IsAvailable() override;
    bool IsActive() override;
};

}

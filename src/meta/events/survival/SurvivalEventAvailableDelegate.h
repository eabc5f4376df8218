#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the survival event.
class SurvivalEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
};

}

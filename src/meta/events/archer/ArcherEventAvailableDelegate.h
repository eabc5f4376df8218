#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the archer event now.
class ArcherEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
};

}

#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the idle-miner event now.
class IdleMinerEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
};

}

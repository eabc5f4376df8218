#pragma once

#include "meta/events/buttons/IEventAvailableDelegate.h"

namespace game {

/// Whether the current player can take part in the cascade event now.
class CascadeEventAvailableDelegate final : public IEventAvailableDelegate {
public:
    bool IsAvailable() override;
};

}

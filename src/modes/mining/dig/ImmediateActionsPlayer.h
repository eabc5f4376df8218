#pragma once

#include "modes/mining/dig/AbstractActionsPlayer.h"

namespace game {

/// The real field's player: every queued action is due at once, so the queue drains in time order within the call
/// that filled it.
class ImmediateActionsPlayer final : public AbstractActionsPlayer {
public:
    /// The time of the first queued action; 0 for an empty queue.
    float GetRealTime() const override { return _actions.empty() ? 0.0f : _actions.front().Time; }
    void ClearRealTime() override {}

protected:
    /// The clock stands at 0 between two uses. Counting from the first queued action instead would add a tool's
    /// delays up, and the real field would run a blast in another order than the animated field shows.
    float GetEnqueueTime() const override { return 0.0f; }
};

}

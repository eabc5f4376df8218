#pragma once

#include "modes/mining/dig/AbstractActionsPlayer.h"

namespace game {

/// The animated field's player: actions run when its clock reaches them. The clock starts at 0 and returns to 0
/// whenever the queue empties.
class AnimatedActionsPlayer final : public AbstractActionsPlayer {
public:
    float GetRealTime() const override { return _time; }
    void ClearRealTime() override { _time = 0.0f; }

    /// Advances the clock, then runs what is due.
    void Update(float deltaSeconds);

private:
    float _time = 0.0f;
};

}

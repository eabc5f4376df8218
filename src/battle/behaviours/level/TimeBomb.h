#pragma once

#include "battle/behaviours/level/TimedProp.h"

namespace game {

class IExecutor;

/// A bomb that runs a script and vanishes after someone has stood by it for a time.
class TimeBomb : public TimedProp {
public:
    Ref<IExecutor> OnActivateExecutor;  ///< Optional.
    Handle<Label> BombText;             ///< Optional: shows how long the area lasts, if the script is one.

    /// Sets it off now.
    void Collect();

protected:
    void WhenCreated() override;

private:
    void UpdateCollected() override;

    bool _hasGoneOff = false;
};

}

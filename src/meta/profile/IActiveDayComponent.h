#pragma once

#include "engine/object/Object.h"

namespace game {

/// A profile component of a mode that resets something of its own when the player's active day changes. TimeComponent
/// tells it through its slot, in the order of the day change, as the modes stand above the meta-game.
class IActiveDayComponent : public virtual Object {
public:
    /// Once per new active day, after the trusted clock has moved to it.
    virtual void UpdateActiveDay() = 0;
};

}

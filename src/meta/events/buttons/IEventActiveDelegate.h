#pragma once

#include "engine/object/Object.h"

namespace game {

/// Answers for one timed event whether a launch of it runs for the player.
class IEventActiveDelegate : public virtual Object {
public:
    virtual bool IsActive() = 0;
};

}

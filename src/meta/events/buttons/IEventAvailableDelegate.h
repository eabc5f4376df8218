#pragma once

#include "engine/object/Object.h"

namespace game {

/// Answers for one timed event whether the player can take part in it now; gates and quests hold one.
class IEventAvailableDelegate : public virtual Object {
public:
    virtual bool IsAvailable() = 0;
};

}

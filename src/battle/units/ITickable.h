#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A part of a unit's view that is advanced by the battle's step, or by a menu's frame.
class ITickable : public virtual Object {
public:
    virtual void Tick(float time) = 0;
};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// Something that its owner ticks.
class IUpdatable : public virtual Object {
public:
    virtual void Update(float deltaTime) = 0;
};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// Turns a number of idle hours into the amount of something that the idle chest would yield in that time.
class IIdleHoursToAmountConverter : public virtual Object {
public:
    virtual int GetAmountFromHours(float hours) = 0;
};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A random source that a caller can hand to the code that draws from it.
class IRandom : public virtual Object {
public:
    /// In [0, 2^31 - 1).
    virtual int NextInt() = 0;
    virtual int NextInt(int maxExclusive) = 0;
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    /// In [0, 1]: narrowing to a float gives exactly 1 about once in 33 million draws.
    virtual float NextFloat() = 0;
    virtual float NextFloat(float minInclusive, float maxExclusive) = 0;
    /// In [0, 100].
    virtual float NextPercent() = 0;
};

}

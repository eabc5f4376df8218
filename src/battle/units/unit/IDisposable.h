#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// Something that must undo its subscriptions when its unit goes back to the pool.
class IDisposable : public virtual Object {
public:
    virtual void Dispose() = 0;
};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A pooled component whose object stays active while idle, parked at PoolUtils::OffscreenPosition.
class IOffscreenPoolable : public virtual Object {
public:
    /// Asked of the template when it is registered.
    virtual bool CanUseOffScreen() const = 0;
    /// A parked instance is handed out again. It gets no WhenEnabled, so it resets itself here.
    virtual void OnPoolReset() = 0;
    /// A returned instance has been parked.
    virtual void OnReturnToOffscreen() = 0;
};

}

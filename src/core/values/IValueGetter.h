#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A configured number of the battle, worked out anew at every call. It is no node of a value graph.
class IValueGetter : public virtual Object {
public:
    virtual float Get() = 0;
};

}

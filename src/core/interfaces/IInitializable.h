#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// Something that finishes setting itself up once all its neighbours exist.
class IInitializable : public virtual Object {
public:
    virtual void Init() = 0;
};

}

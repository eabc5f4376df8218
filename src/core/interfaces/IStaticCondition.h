#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A configured condition that needs no arguments.
class IStaticCondition : public virtual Object {
public:
    virtual bool IsMet() = 0;
};

namespace StaticConditionChecker {

/// A missing condition counts as met.
inline bool IsMetSafe(const Ref<IStaticCondition>& condition) {
    return !condition || condition->IsMet();
}

}

}

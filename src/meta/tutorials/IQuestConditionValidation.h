#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A quest condition that can check its own settings. Tools may call it; the running game does not.
class IQuestConditionValidation : public virtual Object {
public:
    virtual void Validate() = 0;
};

}

#pragma once

#include "engine/reflect/TypeInfo.h"

#include <string>

namespace game {

/// What one stage of a goal waits for. It owns its counters and subscriptions.
class Condition : public virtual Object {
public:
    virtual bool IsMet() = 0;
    /// Shown in the goal's description.
    virtual std::string ValueForDescription() { return {}; }
    /// Called before every check.
    virtual void Update() {}
    /// Called once, when its being met moves the goal on.
    virtual void OnComplete() {}
};

/// The designer's settings of a condition.
class IConditionCreator : public virtual Object {
public:
    /// A fresh, independent condition.
    virtual Ref<Condition> Create() = 0;
};

}

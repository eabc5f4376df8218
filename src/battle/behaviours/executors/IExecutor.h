#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Routine.h"

namespace game {

class IExecutorContext;

/// A scripted step of a battle. It holds configuration only: the state of a run lives in its routine.
class IExecutor : public virtual Object {
public:
    /// Starts a run on the battle's routine runner. The completion may be empty.
    virtual void Run(Ref<IExecutorContext> context, Callback completion = {}) = 0;
    /// A fresh routine that performs the step, for the caller to run.
    virtual Routine Activate(Ref<IExecutorContext> context) = 0;
};

/// The usual base of executors: a kind only gives Activate.
class ExecutorBase : public virtual IExecutor {
public:
    /// Does nothing, and never completes, while the battle is being torn down.
    void Run(Ref<IExecutorContext> context, Callback completion = {}) override;
};

/// A test of the circumstances of a run.
class IExecutorCondition : public virtual Object {
public:
    virtual bool IsMet(IExecutorContext& context) = 0;
};

/// Chooses the point at which something scripted happens.
class IPositionSelector : public virtual Object {
public:
    virtual Vector2 Get(IExecutorContext& context) = 0;
};

}

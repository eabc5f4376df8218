/*
 * Lets scripts add, destroy and switch scene objects. Each routine does its work in one go and
 * ends without yielding. The two switching executors differ in how they reach their object: one
 * holds a handle, the other looks the name up at each run.
 */
#include "battle/behaviours/executors/SceneObjectExecutors.h"

#include "core/components/lifetime/ForSearchInactiveSceneObject.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(BattleUI::Anchors, None, UpLeft, UpCenter, UpRight, BottomCenter, Center);

DESCRIBE(AddToBattleUIExecutor, ExecutorBase) {
    FIELD(Object);
    FIELD(Anchor);
}

DESCRIBE(DestroyChildObjectExecutor, ExecutorBase) {
    FIELD(Object);
    FIELD(Delay);
}

DESCRIBE(SetActiveSceneObjectExecutor, ExecutorBase) {
    FIELD(Object);
    FIELD(Active);
}

DESCRIBE(SetActiveSceneObjectByNameExecutor, ExecutorBase) {
    FIELD(ObjectName);
    FIELD(Active);
}

Routine AddToBattleUIExecutor::Activate(Ref<IExecutorContext> context) {
    BattleUI::Instantiate(Object, Anchor, true);
    co_return;
}

Routine DestroyChildObjectExecutor::Activate(Ref<IExecutorContext> context) {
    Destroy(Object, Delay);
    co_return;
}

Routine SetActiveSceneObjectExecutor::Activate(Ref<IExecutorContext> context) {
    // A missing object is logged and not thrown, so the routine still ends normally.
    if (Object) {
        Object->SetActive(Active);
    } else {
        Log::Error("SetActiveSceneObjectExecutor Object not found");
    }
    co_return;
}

Routine SetActiveSceneObjectByNameExecutor::Activate(Ref<IExecutorContext> context) {
    // The lookup goes through ForSearchInactiveSceneObject so that an object that is switched off
    // can be found and switched on again.
    if (const Handle<SceneObject> object = ForSearchInactiveSceneObject::Find(ObjectName)) {
        object->SetActive(Active);
    } else {
        Log::Error(ObjectName + " not found");
    }
    co_return;
}

}

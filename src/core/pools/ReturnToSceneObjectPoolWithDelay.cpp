/*
 * Gives an effect back to its pool after a delay: Init stores the pool and schedules ReturnToPool,
 * which does nothing without a living pool.
 */
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"

#include "core/pools/SceneObjectPool.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ReturnToSceneObjectPoolWithDelay, Component) {
    FIELD(Delay);
    METHOD(ReturnToPool);
}

void ReturnToSceneObjectPoolWithDelay::Init(Handle<SceneObjectPool> pool) {
    Pool = pool;
    CallAfter(Delay, &ReturnToSceneObjectPoolWithDelay::ReturnToPool);
}

void ReturnToSceneObjectPoolWithDelay::ReturnToPool() {
    if (Pool) {
        Pool->Return(this);
    }
}

}

#include "battle/behaviours/executors/PooledObjects.h"

#include "battle/runtime/core/Battle.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"

namespace game::PooledObjects {

namespace {

/// An object that returns itself must be known by the component that does so, wherever that stands.
Handle<Component> KeyOf(const SceneObject& original) {
    if (const auto returner = original.GetComponent<ReturnToSceneObjectPoolWithDelay>()) {
        return returner;
    }
    return original.Components().empty() ? nullptr : original.Components().front();
}

}

Handle<Component> Take(const SceneObject& original, Vector2 position) {
    const Handle<Component> key = KeyOf(original);
    if (!key) {
        return {};
    }
    const Handle<Component> instance = Battle::Active->Pool->Get(key, Vector3(position));
    instance->GetTransform().SetRotation(Quaternion::Identity);
    instance->GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    return instance;
}

Handle<Component> TakeForOneShow(const SceneObject& original, Vector2 position) {
    const Handle<Component> instance = Take(original, position);
    if (const auto returner = Cast<ReturnToSceneObjectPoolWithDelay>(instance)) {
        returner->Init(Battle::Active->Pool);
    }
    return instance;
}

}

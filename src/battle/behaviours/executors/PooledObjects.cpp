#include "battle/behaviours/executors/PooledObjects.h"

#include "battle/runtime/core/Battle.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/projectiles/DirectProjectile.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "core/pools/SceneObjectPool.h"

namespace game::PooledObjects {

/// An object that returns itself must be known by the component that does so, wherever that stands; so must the
/// damage numbers and the shots, which their own factories take by those components.
Handle<Component> KeyOf(const SceneObject& original) {
    if (const auto returner = original.GetComponent<ReturnToSceneObjectPoolWithDelay>()) {
        return returner;
    }
    if (const auto number = original.GetComponent<UnitHealthChangeFx>()) {
        return number;
    }
    if (const auto shot = original.GetComponent<DirectProjectile>()) {
        return shot;
    }
    return original.Components().empty() ? nullptr : original.Components().front();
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

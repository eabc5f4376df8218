/*
 * Places an object, then gives it a parent, adjusts it and sets its end, all in one step without a
 * wait. Place gets the object either as a new instance or from the pool, and the optional steps
 * follow in a fixed order. The attach targets and modifiers take the hero from the active battle
 * and the owner from the context of the run, and leave the object as it is when what they need is
 * absent.
 */
#include "battle/behaviours/executors/InstantiateSceneObjectExecutor.h"

#include "battle/behaviours/executors/ExecutorContext.h"
#include "battle/behaviours/executors/PooledObjects.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/runtime/hud/BossWaveUI.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(InstantiateSceneObjectExecutor, ExecutorBase) {
    FIELD(Template);
    FIELD(FromPool);
    FIELD(DestroyAfterTime).Optional();
    FIELD(Modifiers).Optional();
    FIELD(AttachTo).Optional();
}

DESCRIBE(InstantiateSceneObjectExecutor::AttachToHero, InstantiateSceneObjectExecutor::IAttachTarget) {}

DESCRIBE(InstantiateSceneObjectExecutor::AttachToOwner, InstantiateSceneObjectExecutor::IAttachTarget) {}

DESCRIBE(InstantiateSceneObjectExecutor::MultiplyScale, IModifySceneObject) {
    FIELD(Value).Optional();
}

DESCRIBE(InstantiateSceneObjectExecutor::InitEnemyIcon, IModifySceneObject) {
    FIELD(Config);
}

DESCRIBE(InstantiateSceneObjectExecutor::RotateToDamageDirection, IModifySceneObject) {
    FIELD(AngleOffset);
}

Routine InstantiateSceneObjectExecutor::Activate(Ref<IExecutorContext> context) {
    const Handle<SceneObject> object = Place(context->Position());
    // Place gives nothing when the pool has no component to hand out, and the steps below all need
    // an object.
    if (!object) {
        co_return;
    }
    // The parent comes before the modifiers, so that they work on the object as it hangs there:
    // MultiplyScale, for one, changes the local scale under the new parent.
    if (AttachTo) {
        AttachTo->Attach(*context, object->GetTransform());
    }
    if (Modifiers) {
        Modifiers->Modify(*context, *object);
    }
    // The time is read here and passed on as a delay. The routine does not wait for it, so a
    // sequence goes on at once.
    if (DestroyAfterTime) {
        Destroy(object, DestroyAfterTime->Get());
    }
}

Handle<SceneObject> InstantiateSceneObjectExecutor::Place(Vector2 position) const {
    if (!FromPool) {
        return Battle::Instantiate(Template, position);
    }
    // The pool hands out a component, not a scene object, so the object is reached through it. A
    // template without any component cannot be taken this way.
    if (const Handle<Component> instance = PooledObjects::TakeForOneShow(*Template, position)) {
        return instance->GetSceneObject();
    }
    Log::Error("Attach any component to " + Template->Name());
    return {};
}

void InstantiateSceneObjectExecutor::AttachToHero::Attach(IExecutorContext& context, Transform& transform) {
    if (Battle::Active && Battle::Active->Hero) {
        Battle::Active->Hero->Transform->Attach(transform);
    }
}

void InstantiateSceneObjectExecutor::AttachToOwner::Attach(IExecutorContext& context, Transform& transform) {
    if (const Handle<Unit> owner = context.Owner()) {
        owner->Transform->Attach(transform);
    }
}

void InstantiateSceneObjectExecutor::MultiplyScale::Modify(IExecutorContext& context, SceneObject& object) {
    if (Value) {
        Transform& transform = object.GetTransform();
        // Multiplies the scale that is there instead of replacing it: a local scale of 2 with a
        // Value of 1.5 becomes 3.
        transform.SetLocalScale(transform.LocalScale() * Value->Get());
    }
}

void InstantiateSceneObjectExecutor::InitEnemyIcon::Modify(IExecutorContext& context, SceneObject& object) {
    // Inactive children are searched too, so a card that is still hidden is found.
    const Handle<BossWaveUI> card = object.GetComponentInChildren<BossWaveUI>(Inactive::Include);
    const Ref<UnitConfig> config = Config.Get();
    if (card && config) {
        card->Init(*config);
    }
}

void InstantiateSceneObjectExecutor::RotateToDamageDirection::Modify(IExecutorContext& context, SceneObject& object) {
    const Handle<Unit> owner = context.Owner();
    if (!owner || !owner->Health) {
        return;
    }
    const Vector2 velocity = owner->Health->LastDamage.Velocity;
    // A velocity close to zero has no useful direction, so the object then keeps its rotation.
    // Otherwise the rotation is replaced, not added to: a heading of 30 with an AngleOffset of 90
    // gives 120 degrees.
    if (velocity.SqrMagnitude() >= Math::Epsilon) {
        object.GetTransform().SetRotation(Quaternion::AroundZ(velocity.Heading() + AngleOffset));
    }
}

}

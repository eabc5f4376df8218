/*
 * Defines the shapes an area can have: the size each reports, the trigger it builds and how that
 * trigger is fitted to an area. Building and fitting are separate steps, so that a trigger made
 * once can be placed again with another position and size. CreateTriggerInstance therefore comes
 * first, and InitTrigger follows for each use.
 */
#include "battle/behaviours/executors/AddAreaExecutor.h"
#include "battle/behaviours/vocabulary/ValueGetters.h"
#include "battle/runtime/core/Battle.h"
#include "battle/units/unit/BoxUnitsTrigger.h"
#include "battle/units/unit/CirlceUnitsTrigger.h"
#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/tween/TransformTweens.h"

namespace game {

namespace {

Json ExpandShape(const Json& value) {
    // The number 3 becomes a Sphere object with a Radius of 3; a value that is not a number gives
    // an empty result.
    if (!value.IsNumber()) {
        return {};
    }
    return Json::MakeObject({{"$type", "Executors::AddAreaExecutor::Sphere"}, {"Radius", value}});
}

}

DESCRIBE(Executors::AddAreaExecutor::IShape) {
    type.Shorthand(ExpandShape);
}

DESCRIBE(Executors::AddAreaExecutor::Sphere, Executors::AddAreaExecutor::IShape) {
    FIELD(Radius);
    FIELD(TimeToRadius).Optional();
    FIELD(FromRadius).Optional();
}

DESCRIBE(Executors::AddAreaExecutor::Square, Executors::AddAreaExecutor::IShape) {
    FIELD(Width);
    FIELD(Height);
}

DESCRIBE(Executors::AddAreaExecutor::Custom, Executors::AddAreaExecutor::IShape) {
    FIELD(Trigger);
    FIELD(SizeMultiplayer);
}

DESCRIBE(Executors::AddAreaExecutor::FromView, Executors::AddAreaExecutor::IShape) {}

namespace Executors {

void AddAreaExecutor::IShape::InitTrigger(MonoUnitsTrigger& trigger, Vector2 position, float sizeFactor) {
    trigger.GetTransform().SetPosition(Vector3(position));
    // A base size of (2, 4, 0) with a factor of 1.5 gives a scale of (3, 6, 0).
    trigger.GetTransform().SetLocalScale(GetBaseSize() * sizeFactor);
}

// An executor starts out with a default Sphere, so Radius needs a getter before content sets one.
AddAreaExecutor::Sphere::Sphere() : Radius(New<ValueGetters::Value>(1.0f)) {}

Vector3 AddAreaExecutor::Sphere::GetBaseSize() {
    return Vector3::One * Radius->Get();
}

Handle<MonoUnitsTrigger> AddAreaExecutor::Sphere::CreateTriggerInstance() {
    const Handle<SceneObject> object = Battle::NewSceneObject("AreaSphere");
    const Ref<CircleCollider> collider = New<CircleCollider>();
    collider->SetIsTrigger(true);
    // With a radius of 1 the scale is the radius itself: a Radius of 3 scales the disc to 3.
    collider->SetRadius(1.0f);
    object->AddComponent(*collider);
    return object->AddComponent<CirlceUnitsTrigger>();
}

void AddAreaExecutor::Sphere::InitTrigger(MonoUnitsTrigger& trigger, Vector2 position, float sizeFactor) {
    IShape::InitTrigger(trigger, position, sizeFactor);
    if (FromRadius && TimeToRadius) {
        Transform& transform = trigger.GetTransform();
        // The full size has to be read before the starting scale overwrites it. The factor applies
        // to the full size only: with a Radius of 4, a factor of 2 and a FromRadius of 1, the disc
        // grows from 1 to 8.
        const Vector3 fullSize = transform.LocalScale();
        transform.SetLocalScale(Vector3::One * FromRadius->Get());
        Tweens::Scale(transform, fullSize, TimeToRadius->Get());
    }
}

AddAreaExecutor::Square::Square() : Width(New<ValueGetters::Value>(1.0f)), Height(New<ValueGetters::Value>(1.0f)) {}

Vector3 AddAreaExecutor::Square::GetBaseSize() {
    return {Width->Get(), Height->Get(), 0.0f};
}

Handle<MonoUnitsTrigger> AddAreaExecutor::Square::CreateTriggerInstance() {
    const Handle<SceneObject> object = Battle::NewSceneObject("AreaSquare");
    const Ref<BoxCollider> collider = New<BoxCollider>();
    collider->SetIsTrigger(true);
    object->AddComponent(*collider);
    return object->AddComponent<BoxUnitsTrigger>();
}

Vector3 AddAreaExecutor::Custom::GetBaseSize() {
    // Reads the template's scale, which placing a copy does not change, so repeated use gives the
    // same size. A scale of (2, 2, 1) with a multiplier of 1.5 gives (3, 3, 1.5).
    return Trigger->GetTransform().LocalScale() * SizeMultiplayer->Get();
}

Handle<MonoUnitsTrigger> AddAreaExecutor::Custom::CreateTriggerInstance() {
    return Battle::Instantiate(Trigger);
}

}

}

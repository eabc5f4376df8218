/*
 * Turns units back by rewriting their move direction. The screen kind makes a component that looks
 * at the unit's viewport position on each update, unless ChangeBehaviour replaces it first. The
 * wall kind works through the unit's collision event, with Bounce called for each contact report.
 */
#include "battle/behaviours/components/Bounces.h"

#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/camera/Camera.h"
#include "engine/math/Random.h"
#include "engine/physics/Contacts.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

namespace {

bool IsOffScreen(float viewportPosition) {
    return viewportPosition < 0.0f || viewportPosition > 1.0f;
}

// The direction must point outward as well. Otherwise a unit that has turned back but is still
// outside would be flipped again on the next update.
bool IsLeavingScreen(float viewportPosition, float direction) {
    return (viewportPosition < 0.0f && direction < 0.0f) || (viewportPosition > 1.0f && direction > 0.0f);
}

}

DESCRIBE(UnitBounceFromScreen, IUnitComponentCreator) {
    FIELD(ChangeBehaviour).Optional();
}

Ref<IUpdatable> UnitBounceFromScreen::Create(Unit& unit) {
    unit.Move->SetAvoidObstaclesRadius(0.0f);
    const auto instance = New<Instance>();
    instance->Unit = unit;
    instance->ChangeBehaviour = ChangeBehaviour ? ChangeBehaviour->Create() : nullptr;
    return instance;
}

const TypeInfo* UnitBounceFromScreen::GetComponentType() const {
    return &TypeOf<Instance>();
}

void UnitBounceFromScreen::Instance::Update(float time) {
    // A successful Replace has taken this component off the unit, so nothing more may be done
    // here.
    if (ChangeBehaviour && ChangeBehaviour->Replace(*Unit, *this)) {
        return;
    }
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        return;
    }
    const Vector3 point = camera->WorldToViewportPoint(Vector3(Unit->Transform->Position));
    const Vector2 direction = Unit->Move->MoveDirection();
    // X is settled before Y. At (1.1, 0.5) with direction (0.8, 0.6) the unit turns to (-0.8,
    // 0.6).
    if (IsLeavingScreen(point.X, direction.X)) {
        Unit->Move->SetDirection({-direction.X, direction.Y});
    } else if (!IsOffScreen(point.X) && IsLeavingScreen(point.Y, direction.Y)) {
        Unit->Move->SetDirection({direction.X, -direction.Y});
    }
}

DESCRIBE(UnitBounceFromWalls, IUnitComponentCreator) {
    FIELD(CloseAngle);
    FIELD(IgnoreLayers);
}

Ref<IUpdatable> UnitBounceFromWalls::Create(Unit& unit) {
    unit.Move->SetAvoidObstaclesRadius(0.0f);
    // The callback shares ownership of this creator, whose settings Bounce reads, but holds the
    // unit only by handle.
    unit.Transform->OnCollisionStay().Add([self = Ref<UnitBounceFromWalls>(this), bouncing = Handle(unit)](
                                              const Collision& collision) { self->Bounce(*bouncing, collision); });
    return {};
}

void UnitBounceFromWalls::Bounce(Unit& unit, const Collision& collision) const {
    const Vector2 direction = unit.Move->MoveDirection();
    const Vector2 normal = collision.Contacts[0].Normal;
    // A positive dot product means that the unit is already moving off the surface. The event
    // repeats while contact lasts, and without this test the rebound would be reflected back into
    // the wall.
    if (IgnoreLayers.Contains(collision.Other->GetSceneObject().Layer()) || Vector2::Dot(direction, normal) > 0.0f) {
        return;
    }
    Vector2 rebound = Vector2::Reflect(direction, normal);
    // With a CloseAngle of 15, a hit 10 degrees off the normal rebounds too steeply, and one 5
    // degrees off the wall turns by only 10. Both leave at a random 15 to 75 degrees from the
    // normal instead.
    if (Vector2::Angle(normal, rebound) < CloseAngle || Vector2::Angle(direction, rebound) < CloseAngle) {
        const float angle = Random::Range(CloseAngle, 90.0f - CloseAngle);
        // The sign of the cross product tells on which side of the normal the unit was heading.
        rebound = normal.Rotated(Vector2::Cross(normal, direction) < 0.0f ? -angle : angle);
    }
    unit.Move->SetDirection(rebound);
}

}

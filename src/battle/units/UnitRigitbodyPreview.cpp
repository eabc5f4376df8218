/*
 * Scales and places plain shapes to match a body's colliders; the shorter SetSize hides the two it
 * has no sizes for.
 */
#include "battle/units/UnitRigitbodyPreview.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

void PlaceCircle(Transform& circle, float radius, Vector2 offset) {
    // The circle is 1 across at scale 1, so a radius of 2 needs a scale of 4.
    circle.SetLocalScale(Vector3::One * (2.0f * radius));
    circle.SetLocalPosition(Vector3(offset));
}

}

DESCRIBE(UnitRigitbodyPreview, Component) {
    FIELD(Capsule);
    FIELD(Circle);
    FIELD(TouchCircle);
}

void UnitRigitbodyPreview::SetSize(float size, Vector2 colliderOffset, Vector2 hitTriggerOffset, Vector2 hitTriggerSize,
                                   float touchSize) {
    PlaceCircle(*Circle, size, colliderOffset);
    PlaceCircle(*TouchCircle, size + touchSize, colliderOffset);
    Capsule->SetLocalPosition(Vector3(hitTriggerOffset));
    // The capsule is 2 tall at scale 1, hence the half.
    Capsule->SetLocalScale({hitTriggerSize.X, hitTriggerSize.Y * 0.5f, 1.0f});
}

void UnitRigitbodyPreview::SetSize(float size, Vector2 colliderOffset) {
    PlaceCircle(*Circle, size, colliderOffset);
    TouchCircle->SetActive(false);
    Capsule->SetActive(false);
}

}

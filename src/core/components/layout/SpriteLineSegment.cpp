/*
 * Lays a sprite, and its collider if there is one, over a segment by setting size, centre and
 * angle from the two ends.
 */
#include "core/components/layout/SpriteLineSegment.h"

#include "engine/physics/Colliders.h"
#include "engine/reflect/Describe.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(SpriteLineSegment, Component) {
    FIELD(Sprite);
    FIELD(Width);
    FIELD(Collider).Optional();
}

void SpriteLineSegment::SetPosition(Vector2 start, Vector2 end) {
    const Vector2 along = end - start;
    Sprite->Size = {Width, along.Magnitude()};
    if (Collider) {
        Collider->SetSize(Sprite->Size);
    }
    GetTransform().SetPosition(Vector3((start + end) / 2.0f));
    // From (0, 0) to (0, 4) the size is {Width, 4}, the centre (0, 2) and the angle 0.
    GetTransform().SetEulerAngles({0.0f, 0.0f, Vector2::SignedAngle(Vector2::Up, along)});
}

}

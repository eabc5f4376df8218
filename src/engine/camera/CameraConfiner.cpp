/*
 * Shifts a shot so that its view stays within a collider. Confine repeats its last answer while
 * the shot and the version of the shape's transform are unchanged; otherwise ConfineAnew clamps
 * the view to the bounding box and PushCornersIn refines that against the outline. The box is read
 * when the shape is new to the confiner or after InvalidateCache.
 */
#include "engine/camera/CameraConfiner.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace engine {

namespace {

constexpr int PushRounds = 4;

}

DESCRIBE(CameraConfiner, Component) {
    FIELD(BoundingShape).Optional();
}

void CameraConfiner::InvalidateCache() {
    _cachedShape = nullptr;
    _last.reset();
}

Vector3 CameraConfiner::Confine(const CameraShot& shot) {
    if (!BoundingShape) {
        return shot.Position;
    }
    if (!(_cachedShape == BoundingShape)) {
        _cachedShape = BoundingShape;
        _box = BoundingShape->Bounds().XY();
        _last.reset();
    }
    const std::uint32_t shapeVersion = BoundingShape->GetTransform().WorldVersion();
    if (!_last || !(_last->Shot == shot) || _last->ShapeVersion != shapeVersion) {
        _last = Confined{.Shot = shot, .ShapeVersion = shapeVersion, .Position = ConfineAnew(shot)};
    }
    return _last->Position;
}

Vector3 CameraConfiner::ConfineAnew(const CameraShot& shot) const {
    // What is confined is the view around the point of the ground that the camera looks at.
    const Vector3 forward = shot.Rotation * Vector3::Forward;
    // Distance along the view to the plane z = 0: from z = -10 it is 10 straight ahead and 12.5
    // when forward.Z is 0.8. A view that hardly heads along +z is confined around the camera
    // itself.
    const float distance = forward.Z > 0.01f ? std::abs(shot.Position.Z) / forward.Z : 0.0f;
    const Vector2 center = (shot.Position + forward * distance).XY();
    // Capped at half the box, so the limits below cannot cross. In a box from 0 to 10 a half view
    // of 8 becomes 5, and the centre can only be 5.
    const Vector2 halfView = Vector2::Min(shot.HalfViewAt(distance), _box.Size() * 0.5f);
    const Vector2 inBox = Vector2::Max(_box.Min() + halfView, Vector2::Min(center, _box.Max() - halfView));
    const Vector2 confined = BoundingShape->OverlapPoint(inBox) ? PushCornersIn(inBox, halfView) : inBox;
    // The camera moves by as much as the point on the ground, so its angle and distance stay the
    // same.
    return shot.Position + Vector3(confined - center);
}

// Opposite pushes cancel, which centres the view where the shape is too narrow for it.
Vector2 CameraConfiner::PushCornersIn(Vector2 center, Vector2 halfView) const {
    // Pushing one corner in can push another out, so this repeats until nothing moves or the
    // rounds run out.
    for (int round = 0; round < PushRounds; ++round) {
        Vector2 forwards;
        Vector2 backwards;
        for (const Vector2 side : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
            const Vector2 corner = center + halfView * side;
            const Vector2 push = BoundingShape->ClosestPoint(corner) - corner;
            // Keeps the largest push in each direction along each axis; both start at zero.
            forwards = Vector2::Max(forwards, push);
            backwards = Vector2::Min(backwards, push);
        }
        // Pushes from both sides are averaged: 3 forwards and 1 backwards move the view by 1,
        // which leaves 2 outside on either side. A push from one side counts in full.
        const Vector2 share{forwards.X > 0.0f && backwards.X < 0.0f ? 0.5f : 1.0f,
                            forwards.Y > 0.0f && backwards.Y < 0.0f ? 0.5f : 1.0f};
        const Vector2 move = (forwards + backwards) * share;
        if (move.IsNear(Vector2::Zero)) {
            break;
        }
        center += move;
    }
    return center;
}

}

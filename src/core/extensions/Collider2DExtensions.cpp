/*
 * Tries a collider as one kind after another, to read its size or to multiply it by a ratio.
 * Outlines are measured by their bounds and scaled point by point.
 */
#include "core/extensions/Collider2DExtensions.h"

#include "engine/physics/Colliders.h"

namespace game::Collider2DExtensions {
namespace {

// False for a collider of another kind as well as for an outline without points.
template <class Outline>
bool HasPoints(Handle<Collider> collider) {
    const Handle<Outline> outline = Cast<Outline>(collider);
    return outline && !outline->Points().empty();
}

// Scales about the origin of the points, so an outline that lies off it moves too: x from 1 to 3
// becomes 2 to 6 at ratio 2.
std::vector<Vector2> Scaled(std::vector<Vector2> points, float ratio) {
    for (Vector2& point : points) {
        point *= ratio;
    }
    return points;
}

}

Vector2 GetSize(Handle<Collider> collider) {
    if (const auto circle = Cast<CircleCollider>(collider)) {
        // The diameter on both axes: radius 1.5 gives (3, 3).
        return Vector2::One * (2 * circle->Radius());
    }
    if (const auto box = Cast<BoxCollider>(collider)) {
        return box->Size();
    }
    if (const auto capsule = Cast<CapsuleCollider>(collider)) {
        return capsule->Size();
    }
    if (HasPoints<PolygonCollider>(collider) || HasPoints<EdgeCollider>(collider)) {
        return collider->Bounds().Size.XY();
    }
    return Vector2::Zero;
}

// Works on the present size, so calls compound: 2 and then 0.5 brings the size back.
void Scale(Handle<Collider> collider, float ratio) {
    if (const auto circle = Cast<CircleCollider>(collider)) {
        circle->SetRadius(circle->Radius() * ratio);
    } else if (const auto box = Cast<BoxCollider>(collider)) {
        box->SetSize(box->Size() * ratio);
    } else if (const auto capsule = Cast<CapsuleCollider>(collider)) {
        capsule->SetSize(capsule->Size() * ratio);
    } else if (const auto polygon = Cast<PolygonCollider>(collider)) {
        polygon->SetPoints(Scaled(polygon->Points(), ratio));
    } else if (const auto edge = Cast<EdgeCollider>(collider)) {
        edge->SetPoints(Scaled(edge->Points(), ratio));
    }
}

}

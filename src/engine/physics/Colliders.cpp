/*
 * Turns each kind of collider into convex parts in world space. Setters store the new value and
 * call ShapeChanged; AppendShapes then maps the local form through the Plane it is handed. A
 * polygon goes through a cached list of triangles, and a composite adds the shapes of other
 * colliders instead of any of its own.
 */
#include "engine/physics/Colliders.h"

#include "engine/math/Triangulation.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

DESCRIBE(CircleCollider, Collider) {
    FIELD(_radius);
}

DESCRIBE(BoxCollider, Collider) {
    FIELD(_size);
}

DESCRIBE_ENUM(CapsuleDirection, Vertical, Horizontal);

DESCRIBE(CapsuleCollider, Collider) {
    FIELD(_size);
    FIELD(_direction);
}

DESCRIBE(PolygonCollider, Collider) {
    FIELD(_points);
}

DESCRIBE(EdgeCollider, Collider) {
    FIELD(_points);
    FIELD(_edgeRadius);
}

DESCRIBE(CompositeCollider, Collider) {}

void CircleCollider::SetRadius(float radius) {
    _radius = radius;
    ShapeChanged();
}

void CircleCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const {
    // The longer of the two axes gives the scale: axes of length 2 and 3 make a radius of 0.5 into
    // 1.5.
    const float scale = std::sqrt(std::max(plane.Right.SqrMagnitude(), plane.Up.SqrMagnitude()));
    shapes.push_back(ConvexShape::Circle(plane.Origin, _radius * scale));
}

void BoxCollider::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void BoxCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const {
    const Vector2 corner = _size * 0.5f;
    const Vector2 neighbour{-corner.X, corner.Y};
    // The corners go around the outline: a size of 2 by 1 gives (1, 0.5), (-1, 0.5), (-1, -0.5),
    // (1, -0.5) before the plane is applied.
    shapes.push_back({{plane.At(corner), plane.At(neighbour), plane.At(-corner), plane.At(-neighbour)}, 4});
}

void CapsuleCollider::SetSize(Vector2 size) {
    _size = size;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
    _direction = direction;
    ShapeChanged();
}

void CapsuleCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const {
    // Both are half extents, and the one across becomes the radius: an unscaled 0.5 by 1 upright
    // capsule gets a half length of 0.5, round end included, and a radius of 0.25.
    Vector2 along = plane.Up * (_size.Y * 0.5f);
    Vector2 across = plane.Right * (_size.X * 0.5f);
    if (_direction == CapsuleDirection::Horizontal) {
        std::swap(along, across);
    }
    shapes.push_back(ConvexShape::Capsule(plane.Origin, along, across.Magnitude()));
}

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    _triangles.clear();
    ShapeChanged();
}

void PolygonCollider::WhenFieldsChanged() {
    // Cleared before the base class reacts, so that triangles of the old points cannot be used for
    // the new ones.
    _triangles.clear();
    Collider::WhenFieldsChanged();
}

void PolygonCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const {
    // The triangles are in local space, so a collider that merely moves reuses them. An outline
    // that yields none is tried again on each call.
    if (_triangles.empty()) {
        _triangles = TriangulateOutline(_points);
    }
    for (size_t first = 0; first < _triangles.size(); first += 3) {
        shapes.push_back(
            {{plane.At(_triangles[first]), plane.At(_triangles[first + 1]), plane.At(_triangles[first + 2])}, 3});
    }
}

void EdgeCollider::SetPoints(std::vector<Vector2> points) {
    _points = std::move(points);
    ShapeChanged();
}

void EdgeCollider::SetEdgeRadius(float radius) {
    _edgeRadius = radius;
    ShapeChanged();
}

void EdgeCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const {
    // Each neighbouring pair makes one two-point shape, so 4 points give 3 and fewer than 2 give
    // none. The radius is not scaled by the plane, and a negative one counts as 0.
    for (size_t index = 1; index < _points.size(); ++index) {
        shapes.push_back({{plane.At(_points[index - 1]), plane.At(_points[index])}, 2, std::max(_edgeRadius, 0.0f)});
    }
}

CompositeCollider::CompositeCollider() {
    // Members can move while this transform stands still, which its version would not show; the
    // flag makes each refresh gather them again.
    ColliderProxy::Of(*this).FollowsOtherTransforms = true;
}

void CompositeCollider::AppendShapes(std::vector<ConvexShape>& shapes, const Plane&) const {
    // The plane is unused: members are placed by their own transforms, so the offset of the
    // composite has no effect.
    AppendMembers(shapes, GetTransform());
}

void CompositeCollider::AppendMembers(std::vector<ConvexShape>& shapes, const Transform& node) {
    for (const Ref<Component>& component : node.GetSceneObject().Components()) {
        const Collider* member = Cast<Collider>(component.Get());
        // Composites are passed over, or this one would gather itself without end if it were
        // marked as a member.
        if (member && member->_usedByComposite && member->IsEnabled() && !Is<CompositeCollider>(member)) {
            member->AppendWorldShapes(shapes);
        }
    }
    for (const Transform* child : node.Children()) {
        // A child with a composite of its own is left out together with all below it. IsActiveSelf
        // is enough for the children, as the walk has checked each level between them and the
        // start.
        if (child->GetSceneObject().IsActiveSelf() && !child->GetComponent<CompositeCollider>()) {
            AppendMembers(shapes, *child);
        }
    }
}

}

#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A disc. Under an uneven scale it takes the larger one.
class CircleCollider final : public Collider {
public:
    float Radius() const { return _radius; }
    void SetRadius(float radius);

private:
    DESCRIBED;
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;

    float _radius = 0.5f;
};

/// A rectangle around its offset.
class BoxCollider final : public Collider {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);

private:
    DESCRIBED;
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;

    Vector2 _size = Vector2::One;
};

enum class CapsuleDirection { Vertical, Horizontal };

/// A rectangle with round ends, which Size includes. One that is shorter than it is wide is a disc.
class CapsuleCollider final : public Collider {
public:
    Vector2 Size() const { return _size; }
    void SetSize(Vector2 size);
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction);

private:
    DESCRIBED;
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;

    Vector2 _size = {0.5f, 1.0f};
    CapsuleDirection _direction = CapsuleDirection::Vertical;
};

/// A filled outline, convex or not, wound either way, that does not cross itself.
class PolygonCollider final : public Collider {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);

    void WhenFieldsChanged() override;

private:
    DESCRIBED;
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;

    std::vector<Vector2> _points;
    mutable std::vector<Vector2> _triangles;  ///< Three corners each; worked out when first needed.
};

/// A line through points that blocks from both sides. Repeat the first point to close it; it has no inside.
class EdgeCollider final : public Collider {
public:
    const std::vector<Vector2>& Points() const { return _points; }
    void SetPoints(std::vector<Vector2> points);
    /// Half the thickness of the line, in world units.
    float EdgeRadius() const { return _edgeRadius; }
    void SetEdgeRadius(float radius);

private:
    DESCRIBED;
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;

    std::vector<Vector2> _points;
    float _edgeRadius = 0.0f;
};

/// Stands in for the colliders on its object and below it that say "UsedByComposite": together they act as one.
class CompositeCollider final : public Collider {
public:
    CompositeCollider();

private:
    void AppendShapes(std::vector<ConvexShape>& shapes, const Plane& plane) const override;
    static void AppendMembers(std::vector<ConvexShape>& shapes, const Transform& node);
};

}

/*
 * Answers casts and overlap tests straight from the collider index, without Box2D's world.
 * ForEachCandidate narrows the colliders down by layer, trigger flag and box. Casts then run
 * FirstTouch on each one left, while overlaps ask the proxy. Rays, lines and points are circles of
 * radius 0, so they share one path. Results are ordered by serial where distance does not decide,
 * so the order of the index never shows.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine::Physics {

namespace {

/// An endless cast ends here.
constexpr float LongestCast = 1e5f;

/// Shapes on their way.
struct Movement {
    // Only a view: the shapes must outlive the Movement, which is why the callers keep them in
    // locals.
    std::span<const ConvexShape> Shapes;
    // Moves along with the shapes and yields the Centroid of a hit.
    Vector2 Origin;
    Vector2 Direction;
    float Distance;
    // Null unless a collider is being cast.
    const ColliderProxy* Mover;

    // Sweep needs a unit direction. A negative or not-a-number distance becomes 0, and an infinite
    // one LongestCast.
    Movement(std::span<const ConvexShape> shapes, Vector2 origin, Vector2 direction, float distance,
             const ColliderProxy* mover = nullptr)
        : Shapes(shapes),
          Origin(origin),
          Direction(direction.Normalized()),
          Distance(distance > 0.0f ? std::min(distance, LongestCast) : 0.0f),
          Mover(mover) {}

    Rect Area() const {
        Rect area{Origin.X, Origin.Y};
        for (const ConvexShape& shape : Shapes) {
            // The path is straight, so the box around its start and its end covers everything
            // between. A disc of radius 1 that moves 10 to the right from (0, 0) gives (-1, -1) to
            // (11, 1).
            area = area.Union(shape.Extent()).Union(shape.Moved(Direction * Distance).Extent());
        }
        return area;
    }

    bool Skips(const ColliderProxy& other) const {
        // The first test guards against taking two colliders without a body for parts of the same
        // one.
        return Mover && ((Mover->Body && Mover->Body == other.Body) ||
                         &Mover->Owner.GetSceneObject() == &other.Owner.GetSceneObject());
    }
};

// The handle must point to a living collider.
uint64_t SerialOf(const Handle<Collider>& collider) {
    return ColliderProxy::Of(*collider).Serial;
}

/// Visits the colliders that pass the filter and, as their transforms stand now, come near the area.
template <class Visitor>
void ForEachCandidate(Rect area, QueryFilter filter, Visitor visit) {
    // Shapes within the tolerance count as touching, so the box test must not drop them first.
    area = area.Expanded(ConvexShape::Tolerance);
    const Extent extent{area.Min(), area.Max()};
    PhysicsWorld::Get().Colliders.ForEach(filter.Layers, [&](const ColliderIndex::Entry& entry) {
        if (filter.HitsTriggers || !entry.IsTrigger) {
            // Must come before the box is read, since the transform may have moved since the last
            // step. The trigger test above spares the refresh for colliders that are left out
            // anyway.
            entry.Proxy->Refresh();
            if (entry.Proxy->Box.Meets(extent)) {
                visit(*entry.Proxy);
            }
        }
    });
}

std::optional<CastHit> FirstTouch(const Movement& movement, const ColliderProxy& target) {
    std::optional<ShapeGap> first;
    for (const ConvexShape& moving : movement.Shapes) {
        for (const ConvexShape& standing : target.Shapes) {
            if (const auto touch =
                    moving.Sweep(movement.Direction, first ? first->Distance : movement.Distance, standing)) {
                first = touch;
            }
        }
    }
    if (!first) {
        return std::nullopt;
    }
    const Vector2 centroid = movement.Origin + movement.Direction * first->Distance;
    // Sweep returns exactly 0 when the shapes touch in its first round, so the comparison needs no
    // margin.
    const bool startsInside = first->Distance == 0.0f;
    // For a start inside, the gap's point tells little, so the collider's nearest point to the
    // origin is used. The fixed fraction also avoids dividing by a movement of length 0. Otherwise
    // a hit at 3 of 12 gives 0.25.
    return CastHit{target.Owner,    startsInside ? target.Owner.ClosestPoint(centroid) : first->Point,
                   first->Normal,   centroid,
                   first->Distance, startsInside ? 0.0f : first->Distance / movement.Distance};
}

template <class Visitor>
void ForEachHit(const Movement& movement, QueryFilter filter, Visitor visit) {
    ForEachCandidate(movement.Area(), filter, [&](const ColliderProxy& target) {
        if (const auto hit = movement.Skips(target) ? std::nullopt : FirstTouch(movement, target)) {
            visit(*hit);
        }
    });
}

bool ComesBefore(const CastHit& a, const CastHit& b) {
    // At equal distance, the collider that was enabled earlier wins.
    return std::pair(a.Distance, SerialOf(a.Collider)) < std::pair(b.Distance, SerialOf(b.Collider));
}

int CollectHits(const Movement& movement, QueryFilter filter, std::vector<CastHit>& hits) {
    hits.clear();
    ForEachHit(movement, filter, [&](const CastHit& hit) { hits.push_back(hit); });
    std::ranges::sort(hits, ComesBefore);
    return static_cast<int>(hits.size());
}

int CollectOverlaps(const ConvexShape& shape, QueryFilter filter, std::vector<Handle<Collider>>& found) {
    found.clear();
    ForEachCandidate(shape.Extent(), filter, [&](const ColliderProxy& candidate) {
        if (candidate.Overlaps(shape)) {
            found.emplace_back(candidate.Owner);
        }
    });
    std::ranges::sort(found, {}, SerialOf);
    return static_cast<int>(found.size());
}

}

std::optional<CastHit> Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter) {
    return CircleCast(origin, 0.0f, direction, distance, filter);
}

int Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter, std::vector<CastHit>& hits) {
    return CircleCast(origin, 0.0f, direction, distance, filter, hits);
}

std::optional<CastHit> Linecast(Vector2 from, Vector2 to, QueryFilter filter) {
    // When both ends are the same, the distance is 0 and only colliders that touch that point are
    // found.
    return Raycast(from, to - from, Vector2::Distance(from, to), filter);
}

int Linecast(Vector2 from, Vector2 to, QueryFilter filter, std::vector<CastHit>& hits) {
    return Raycast(from, to - from, Vector2::Distance(from, to), filter, hits);
}

std::optional<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter) {
    const std::array shapes = {ConvexShape::Circle(origin, radius)};
    std::optional<CastHit> first;
    ForEachHit({shapes, origin, direction, distance}, filter, [&](const CastHit& hit) {
        // Keeps the best hit without a list or a sort. The list form sorts by the same comparison,
        // so its first entry agrees with this one.
        if (!first || ComesBefore(hit, *first)) {
            first = hit;
        }
    });
    return first;
}

int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter,
               std::vector<CastHit>& hits) {
    const std::array shapes = {ConvexShape::Circle(origin, radius)};
    return CollectHits({shapes, origin, direction, distance}, filter, hits);
}

int ColliderCast(const Collider& collider, Vector2 direction, float distance, QueryFilter filter,
                 std::vector<CastHit>& hits) {
    ColliderProxy& mover = ColliderProxy::Of(collider);
    // The Centroid of each hit therefore tells where the centre of the collider's bounds would
    // stand.
    const Vector2 center = collider.Bounds().Center.XY();
    return CollectHits({mover.Shapes, center, direction, distance, &mover}, filter, hits);
}

int OverlapPoint(Vector2 point, QueryFilter filter, std::vector<Handle<Collider>>& found) {
    return OverlapCircle(point, 0.0f, filter, found);
}

int OverlapCircle(Vector2 center, float radius, QueryFilter filter, std::vector<Handle<Collider>>& found) {
    return CollectOverlaps(ConvexShape::Circle(center, radius), filter, found);
}

int OverlapCapsule(Vector2 center, Vector2 size, CapsuleDirection direction, float degrees, QueryFilter filter,
                   std::vector<Handle<Collider>>& found) {
    const bool isVertical = direction == CapsuleDirection::Vertical;
    // Size is the full extent, tips included. A vertical (1, 4) gives a halfLength of (0, 2) and a
    // radius of 0.5. One that is wider than long, such as (3, 2), becomes a disc of radius 1.5.
    const Vector2 halfLength = (size * (isVertical ? Vector2::Up : Vector2::Right) * 0.5f).Rotated(degrees);
    return CollectOverlaps(ConvexShape::Capsule(center, halfLength, std::abs(isVertical ? size.X : size.Y) * 0.5f),
                           filter, found);
}

}

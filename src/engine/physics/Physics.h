#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/Contacts.h"

#include <optional>

namespace engine {

/// Which colliders a query sees. A layer mask converts to one.
struct QueryFilter {
    LayerMask Layers = LayerMask::Everything();
    bool HitsTriggers = true;

    constexpr QueryFilter() = default;
    constexpr QueryFilter(LayerMask layers, bool hitsTriggers = true) : Layers(layers), HitsTriggers(hitsTriggers) {}

    static constexpr QueryFilter Solid(LayerMask layers) { return {layers, false}; }
};

/// Where a cast first meets a collider. One that starts inside it has Distance and Fraction 0.
struct CastHit {
    Handle<engine::Collider> Collider;
    Vector2 Point;     ///< On the collider.
    Vector2 Normal;    ///< Out of the collider; against the direction for a start inside.
    Vector2 Centroid;  ///< Where the origin of the cast shape stands at that moment.
    float Distance = 0.0f;
    float Fraction = 0.0f;
};

/// The two-dimensional physics world. It moves only when it is stepped.
namespace Physics {

constexpr int VelocityIterations = 8;
constexpr int PositionIterations = 3;

/// Moves the bodies and their transforms, then reports contacts: ends before beginnings, and otherwise in the order
/// in which the colliders were enabled. Not legal inside a report.
void Step(float seconds);

/// The matrix of which layers touch. It is symmetric, and starts as configs/Physics.json gives it.
bool LayersCollide(int layerA, int layerB);
void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
LayerMask LayerCollisionMask(int layer);
void SetLayerCollisionMask(int layer, LayerMask mask);

/// Neither blocking nor reports between the two, until it is undone or one is destroyed.
void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
bool IsCollisionIgnored(const Collider& a, const Collider& b);

// Queries see the transforms as they stand, and ignore the matrix. A direction need not be of unit length. The forms
// with a list empty it, fill it with one entry a collider and return the count: keep the list, and nothing allocates.
// Casts come nearest first, overlaps in the order in which the colliders were enabled.

std::optional<CastHit> Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter = {});
int Raycast(Vector2 origin, Vector2 direction, float distance, QueryFilter filter, std::vector<CastHit>& hits);
std::optional<CastHit> Linecast(Vector2 from, Vector2 to, QueryFilter filter = {});
int Linecast(Vector2 from, Vector2 to, QueryFilter filter, std::vector<CastHit>& hits);
std::optional<CastHit> CircleCast(Vector2 origin, float radius, Vector2 direction, float distance,
                                  QueryFilter filter = {});
int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, QueryFilter filter,
               std::vector<CastHit>& hits);
/// Sweeps a collider from where it stands. Skips the colliders of its own body and object.
int ColliderCast(const Collider& collider, Vector2 direction, float distance, QueryFilter filter,
                 std::vector<CastHit>& hits);

int OverlapPoint(Vector2 point, QueryFilter filter, std::vector<Handle<Collider>>& found);
int OverlapCircle(Vector2 center, float radius, QueryFilter filter, std::vector<Handle<Collider>>& found);
int OverlapCapsule(Vector2 center, Vector2 size, CapsuleDirection direction, float degrees, QueryFilter filter,
                   std::vector<Handle<Collider>>& found);

}

}

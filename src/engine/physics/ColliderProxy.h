#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/ConvexShape.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

enum ContactKind { TriggerContact, SolidContact, ContactKindCount };

/// An upright box in the form that is quickest to test.
struct Extent {
    Vector2 Min;
    Vector2 Max;

    bool Meets(const Extent& other) const {
        return (Min.X <= other.Max.X) & (Max.X >= other.Min.X) & (Min.Y <= other.Max.Y) & (Max.Y >= other.Min.Y);
    }
};

/// What the physics world knows of one collider, which owns it. Its pointers are cleared as their targets leave the
/// world. Private to this module. It starts on a cache line, and what the refresh of every collider in each step reads
/// and writes fills that first line, so that the refresh loads one line of it; the members that a search reads of the
/// colliders that it meets follow.
struct alignas(64) ColliderProxy {
    /// A collider whose listeners have been told that they touch this one.
    struct Watcher {
        ColliderProxy* Listener;
        ContactKind Kind;

        bool operator==(const Watcher&) const = default;
    };

    explicit ColliderProxy(Collider& owner) : Owner(owner) {}
    static ColliderProxy& Of(const Collider& collider) { return *collider._proxy; }

    bool IsInWorld() const { return Serial != 0; }
    /// Brings Shapes and Box up to the transform.
    void Refresh() {
        if (ShapesAreStale || PlacementVersion != Owner.GetTransform().WorldVersion()) {
            RebuildShapes();
        }
    }

    /// Whether their bodies and their own settings let them touch; the layer matrix is not asked.
    bool Admits(const ColliderProxy& other) const {
        return (Body ? Body != other.Body : this != &other) && !ExcludeLayers.Contains(other.Layer) &&
               !other.ExcludeLayers.Contains(Layer) && !((HasIgnored || other.HasIgnored) && Ignores(other));
    }

    bool Ignores(const ColliderProxy& other) const;
    void SetIgnored(ColliderProxy& other, bool ignore);
    bool Overlaps(const ConvexShape& shape) const;
    bool Overlaps(const ColliderProxy& other) const;
    /// To the nearest of its shapes; infinite when it has none.
    ShapeGap GapFrom(const ConvexShape& shape) const;
    float Friction() const { return Owner._friction; }
    float Bounciness() const { return Owner._bounciness; }

    // The first line of 64 bytes: what the refresh of every collider reads and writes.
    Collider& Owner;
    std::vector<ConvexShape> Shapes;  ///< In the world.
    Extent Box;
    uint32_t PlacementVersion = 0;
    int Layer = 0;
    bool ShapesAreStale = true;
    bool FixturesAreStale = true;
    bool AudienceIsStale = true;
    bool HasAudience = false;
    bool FollowsOtherTransforms = false;
    bool IsTrigger = false;
    bool HasIgnored = false;

    // Read by the searches of the colliders that they meet.
    PhysicsBody* Body = nullptr;
    uint64_t Mark = 0;  ///< Scratch of the contact tracker.
    LayerMask ExcludeLayers;

    LayerMask CallbackLayers;
    std::vector<ColliderProxy*> Touches[ContactKindCount];  ///< Those that its listeners were told of.
    Handle<SceneObject> Audience[ContactKindCount];         ///< The objects that hold its listeners.
    std::vector<Watcher> Watchers;
    std::vector<Handle<Collider>> Ignored;  ///< A pair is listed by only one of the two.
    uint64_t Serial = 0;                    ///< Rises with each collider that enters the world; 0 outside it.
    int IndexSlot = -1;

    b2Body* Host = nullptr;  ///< Its body's, or a static one of its own.
    bool OwnsHost = false;
    std::vector<b2Fixture*> Fixtures;
    std::vector<ConvexShape> FixtureShapes;  ///< In the space of Host.

private:
    void RebuildShapes();
};

}

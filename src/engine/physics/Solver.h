#pragma once

#include "engine/physics/ColliderIndex.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/LayerMatrix.h"

class b2ContactFilter;
class b2World;

namespace engine {

/// Moves the bodies and keeps solid colliders apart, with Box2D, which never sees a trigger. The transforms are the
/// truth: a step copies those that changed in, and the bodies that moved out. Private to this module.
class Solver {
public:
    /// A solid contact as one of its colliders sees it.
    struct Touch {
        ColliderProxy* Other = nullptr;
        std::array<ContactPoint, 2> Points;
        int PointCount = 0;
    };

    explicit Solver(const LayerMatrix& matrix);
    ~Solver();

    void AddBody(PhysicsBody& body);
    void RemoveBody(PhysicsBody& body);
    /// The next step makes new ones if the collider is still solid and in the world.
    void RemoveFixtures(ColliderProxy& proxy);
    /// After a change in what the collider may touch.
    static void Refilter(ColliderProxy& proxy);
    /// Has the next step check the fixtures of a solid collider in the world, which has entered it, lost its
    /// fixtures or changed its shape: the step checks no others but those below a transform that game code moved.
    static void Revisit(const ColliderProxy& proxy);

    void Step(float seconds);
    /// Adds the contacts of the last step; another collider may come more than once.
    static void AppendTouches(const ColliderProxy& proxy, std::vector<Touch>& touches);
    /// Whether contacts move it. Box2D reports only pairs of which one can be moved.
    static bool IsPushable(const ColliderProxy& proxy);

private:
    struct Entry {
        PhysicsBody* Body;
        b2Body* Simulation;
        Vector2 Position;  ///< Where both the transform and the simulation last stood.
        float Angle = 0.0f;
        uint32_t PlacementVersion = 0;
        bool IsListed = false;  ///< Game code has moved its transform, or one above it, since the last step.
    };

    /// How far ahead of the walks over the bodies their bodies, and then their transforms, start to load.
    static constexpr size_t BodyDistance = 8;
    static constexpr size_t TransformDistance = 4;

    void Renew();
    /// Replaces the world once its last body has gone.
    void RenewWhenEmpty();
    void LoadAhead(size_t index, bool withPlacement) const;
    static void ReadPlacement(Entry& entry);
    static void ApplySettings(Entry& entry);
    static void ApplyVelocity(Entry& entry, float seconds);
    static void WriteBack(Entry& entry);
    static void KeepConstraints(Entry& entry);
    void TakeMoved();
    void ListMoved(Transform& transform);
    void ListBody(const PhysicsBody& body);
    void UpdateListedFixtures();
    void UpdateFixtures(ColliderProxy& proxy);
    void GiveHost(ColliderProxy& proxy);

    std::unique_ptr<b2ContactFilter> _filter;
    std::unique_ptr<b2World> _world;
    std::vector<Entry> _entries;
    std::vector<ConvexShape> _localShapes;
    std::vector<Handle<Transform>> _moved;
    std::vector<ColliderProxy*> _solidsToCheck;
    /// Set for good once a body has been seen below another, whose write-back moves it unheard: from then on the
    /// step reads every body's placement.
    bool _readsEveryPlacement = false;
};

}

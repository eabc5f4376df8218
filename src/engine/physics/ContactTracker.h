#pragma once

#include "engine/physics/Solver.h"

namespace engine {

/// Finds what began and ceased to touch, and tells the listeners. It searches only around the colliders that have
/// listeners, so a crowd that nobody watches costs nothing. Private to this module.
class ContactTracker {
public:
    ContactTracker(ColliderIndex& colliders, const LayerMatrix& matrix) : _colliders(colliders), _matrix(matrix) {}

    /// Runs right after the solver.
    void Update();
    /// Reports the end of every contact of a collider that has left the world.
    static void EndAll(ColliderProxy& proxy);

private:
    enum class Change { Ended, Began, Lasts };

    /// A report that waits for the search to end. The serials tell whether either has left the world meanwhile.
    struct Report {
        ContactTracker::Change Change;
        ContactKind Kind;
        uint64_t ListenerSerial;
        uint64_t OtherSerial;
        ColliderProxy* Listener;
        Solver::Touch Touch;
    };

    void RefreshColliders();
    static void FindAudience(ColliderProxy& proxy);
    void SearchTriggers(ColliderProxy& listener);
    void SearchCollisions(ColliderProxy& listener);
    void AppendKinematicTouches(const ColliderProxy& listener);
    LayerMask HeardLayers(const ColliderProxy& listener) const;
    void MarkKnownTouches(const ColliderProxy& listener, ContactKind kind);
    void QueueEnded(ColliderProxy& listener, ContactKind kind);
    void Queue(Change change, ContactKind kind, ColliderProxy& listener, const Solver::Touch& touch);
    static void Deliver(const Report& report);
    static void End(ColliderProxy& listener, ColliderProxy& other, ContactKind kind);
    static void Tell(Change change, ContactKind kind, ColliderProxy& listener, const Solver::Touch& touch);

    ColliderIndex& _colliders;
    const LayerMatrix& _matrix;
    std::vector<ColliderProxy*> _listeners;
    std::vector<Solver::Touch> _touches;
    std::vector<Report> _reports;
    /// During the search around one listener: the Mark of what it touched before, and of what it touches now.
    uint64_t _knownMark = 0;
    uint64_t _foundMark = 0;
};

}

/*
 * Owns the single world and leads colliders in and out of it. A step runs the solver first and
 * then the contact reports.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/object/Error.h"
#include "engine/object/Statics.h"

namespace engine {

namespace {

std::unique_ptr<PhysicsWorld> world;

}

ON_RESET {
    world.reset();
}

PhysicsWorld& PhysicsWorld::Get() {
    if (!world) {
        world = std::make_unique<PhysicsWorld>();
    }
    return *world;
}

void PhysicsWorld::Enter(ColliderProxy& proxy) {
    // Serials grow with each entry and are never reused within a world, so they also give the
    // order of enabling. 0 stands for being outside.
    proxy.Serial = ++_lastSerial;
    proxy.FixturesAreStale = true;
    Colliders.Add(proxy);
    Solver::Revisit(proxy);
}

void PhysicsWorld::Leave(ColliderProxy& proxy) {
    proxy.Serial = 0;
    Colliders.Remove(proxy);
    Solver.RemoveFixtures(proxy);
    proxy.Body = nullptr;
    // Comes last because it runs listeners, which must find the collider already gone from the
    // index and the solver.
    ContactTracker::EndAll(proxy);
}

void PhysicsWorld::Step(float seconds) {
    if (_isStepping) {
        Throw("Physics cannot be stepped inside the report of a contact");
    }
    // Zero, negative and not-a-number durations do nothing.
    if (seconds > 0.0f) {
        _isStepping = true;
        Solver.Step(seconds);
        _contacts.Update();
        _isStepping = false;
    }
}

void PhysicsWorld::RefilterLayer(int layer) {
    Colliders.ForEach(LayerMask::Only(layer),
                      [](const ColliderIndex::Entry& entry) { Solver::Refilter(*entry.Proxy); });
}

}

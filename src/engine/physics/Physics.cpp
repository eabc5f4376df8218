/*
 * Forwards the public calls to the one PhysicsWorld. A change to what may touch is stored first
 * and refiltered after, so that the refiltering already sees the new rule.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

void Step(float seconds) {
    PhysicsWorld::Get().Step(seconds);
}

bool LayersCollide(int layerA, int layerB) {
    return LayerCollisionMask(layerA).Contains(layerB);
}

void IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    PhysicsWorld::Get().Matrix.Set(layerA, layerB, !ignore);
    // Every changed pair has a collider on layerA, so refiltering that layer is enough.
    PhysicsWorld::Get().RefilterLayer(layerA);
}

LayerMask LayerCollisionMask(int layer) {
    return PhysicsWorld::Get().Matrix.Row(layer);
}

void SetLayerCollisionMask(int layer, LayerMask mask) {
    PhysicsWorld::Get().Matrix.SetRow(layer, mask);
    PhysicsWorld::Get().RefilterLayer(layer);
}

void IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    // An unchanged setting costs no refiltering. The pair contains a, so refiltering a alone
    // covers it.
    if (IsCollisionIgnored(a, b) != ignore) {
        ColliderProxy::Of(a).SetIgnored(ColliderProxy::Of(b), ignore);
        Solver::Refilter(ColliderProxy::Of(a));
    }
}

bool IsCollisionIgnored(const Collider& a, const Collider& b) {
    return ColliderProxy::Of(a).Ignores(ColliderProxy::Of(b));
}

}

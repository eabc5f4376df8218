#pragma once

#include "engine/physics/ContactTracker.h"

namespace engine {

/// The parts of the one physics world. Private to this module; the rest of the game uses Physics.h.
class PhysicsWorld {
public:
    /// Made on first use, and anew after a restart.
    static PhysicsWorld& Get();

    void Enter(ColliderProxy& proxy);
    /// Runs the listeners that hear of its contacts' end.
    void Leave(ColliderProxy& proxy);
    void Step(float seconds);
    /// After a change in that layer's row of the matrix.
    void RefilterLayer(int layer);

    LayerMatrix Matrix = LayerMatrix::Load();
    ColliderIndex Colliders;
    engine::Solver Solver{Matrix};

private:
    ContactTracker _contacts{Colliders, Matrix};
    uint64_t _lastSerial = 0;
    bool _isStepping = false;
};

}

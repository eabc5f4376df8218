#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <memory>

namespace game {

class MiningComponent;
class MiningDependenciesUI;
class MiningGame;

/// The root of the mining window: it owns the game built from the saved model when the window opens, and advances
/// it every frame, faster while quick mining runs. Closing the window drops the game; the model already holds every
/// move.
class MiningGameUI final : public BehaviourWithPlayerProfile {
public:
    Handle<MiningDependenciesUI> Dependencies;

    MiningGame& Mining() const;
    /// The current profile's.
    static game::MiningComponent& MiningComponent();

private:
    std::unique_ptr<MiningGame> _mining;

    // The game must exist before any other view of the window is created.
    int ExecutionOrder() const override { return -100; }
    void WhenCreated() override;
    void EachFrame() override;
};

}

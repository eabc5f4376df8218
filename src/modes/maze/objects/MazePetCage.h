#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

#include <vector>

namespace game {

class IReward;

/// A cage of pets: the player picks one of its rewards; closing the choice leaves the cage.
class MazePetCage final : public MazeFirstFamilyObject {
public:
    std::vector<Ref<IReward>> Rewards;

    bool CanInteract() const override { return true; }
    void Interact(Completion onCompleted) override;
};

}

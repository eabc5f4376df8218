#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

#include <vector>

namespace game {

class IReward;

/// A chest: grants all its rewards, shows them, and is gone.
class MazeChest final : public MazeFirstFamilyObject {
public:
    std::vector<Ref<IReward>> Rewards;

    bool CanInteract() const override { return true; }
    void Interact(Completion onCompleted) override;
};

}

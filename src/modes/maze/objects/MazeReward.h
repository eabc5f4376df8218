#pragma once

#include "modes/maze/objects/MazeFirstFamilyObject.h"

namespace game {

class IReward;

/// One reward lying on a cell: its "+N" rises where it lay.
class MazeReward final : public MazeFirstFamilyObject {
public:
    Ref<IReward> Reward;

    bool CanInteract() const override { return true; }
    void Interact(Completion onCompleted) override;
};

}

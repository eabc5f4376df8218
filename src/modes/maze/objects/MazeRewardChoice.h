#pragma once

#include "engine/object/Ref.h"

#include <functional>
#include <vector>

namespace game {

class IReward;

/// The choice of one reward out of several, shared by the pet cages of both families of maze objects.
namespace MazeRewardChoice {

/// Opens the choice popup over the maze. The chosen reward is collected into the maze and shown, then consume runs
/// and onCompleted(true) follows. Without rewards or without a popup, or when the player closes it, onCompleted(false)
/// runs and nothing is consumed.
void Offer(const std::vector<Ref<IReward>>& rewards, std::function<void()> consume,
           std::function<void(bool)> onCompleted);

}

}

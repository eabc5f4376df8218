#pragma once

#include "battle/runtime/arena/BattleType.h"
#include "battle/runtime/core/BattleStats.h"
#include "engine/object/Object.h"

namespace game {

class ReceivedRewards;

/// What a finished battle hands to the main menu: its type, its outcome, the rewards the menu presents once it has
/// loaded, and whether a lose hint opens a window there.
class BattleResult final : public virtual Object {
public:
    BattleType Type = BattleType::Main;
    BattleStats::Results Results = BattleStats::Results::None;
    Ref<ReceivedRewards> RewardsToShow;
    bool OpenWindow = false;
};

}

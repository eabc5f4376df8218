#pragma once

#include "engine/reflect/Asset.h"

#include <vector>

namespace game {

class IReward;

/// The offer of a first purchase: when it may be activated, how long it runs, and what it grants.
class FirstPurchaseConfig final : public Asset {
public:
    int ActiveTime = 0;        ///< Seconds the offer runs once activated.
    int PauseTime = 0;         ///< Seconds after an offer ended before it may be activated again.
    int StartLevel = 0;        ///< The main-chain level from which it may be activated.
    int ForceShowAtLevel = 0;  ///< The level from which the main menu shows it by itself.
    std::vector<Ref<IReward>> Rewards;
};

}

#pragma once

#include "engine/reflect/Asset.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <vector>

namespace game {

/// The hall of fame's gift, collected once a season of each kind, and the campaign level from which it shows.
class HallOfFameConfig final : public Asset {
public:
    std::vector<Ref<IReward>> OpenReward;
    std::int32_t UnlockAtLevel = 0;
};

}

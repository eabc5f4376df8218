#pragma once

#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/chance/WeightedRewardData.h"

#include <cstdint>
#include <vector>

namespace game {

class EventPackUI;
class MetaResourceRouletteChip;
class RouletteUI;

/// The roulette: its wheel of weighted slots, the chips and free spins that pay for a spin, the rewards that fill the
/// empty slots by the player's active days, the spin milestones and the event's screens. Read at run time, never
/// written.
class RouletteConfig final : public EventActiveByTimeConfig {
public:
    /// A spin milestone.
    struct AttemptsRewardData {
        std::int32_t Attempts = 0;
        Ref<IReward> Reward;
    };

    Handle<RouletteUI> UI;
    Handle<EventPackUI> DiscountUI;
    Ref<MetaResourceRouletteChip> ChipsResource;
    std::int32_t FreeAttemptsDaily = 0;
    std::int32_t MaxAttemptsPerRoll = 0;  ///< The most chip spins one press queues.
    std::vector<Ref<IReward>> RewardsByActiveDaysEquip;
    std::vector<Ref<IReward>> RewardsByActiveDaysHero;
    std::vector<WeightedRewardData> RouletteRewards;  ///< In display order; Limit is not read.
    std::vector<AttemptsRewardData> AttemptsRewards;
};

}

#pragma once

#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/chance/WeightedRewardData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EventPackUI;
class MetaResourceRouletteChip;
class RouletteWheelChancesUI;
class RouletteWheelUI;

/// The roulette wheel: the main item with its weight, limit and guarantee window, the items around it with their
/// limits, the chips and free spins, the spin milestones and the event's screens. Read at run time, never written;
/// an enabled asset is checked before a build.
class RouletteWheelConfig final : public EventActiveByTimeConfig {
public:
    /// The main item the player chooses, its draw weight, its drops a launch and its guarantee window.
    struct MainItemsData {
        float Weight = 0;
        std::int32_t Limit = 0;  ///< 0 or less is unlimited.
        std::int32_t MinAttempts = 0;
        std::int32_t MaxAttempts = 0;
        std::vector<Ref<IReward>> Rewards;
    };

    /// A spin milestone.
    struct AttemptsItemData {
        std::int32_t Attempts = 0;
        Ref<IReward> Reward;
    };

    Handle<RouletteWheelUI> UI;
    Handle<EventPackUI> DiscountUI;
    Ref<MetaResourceRouletteChip> ChipsResource;
    std::int32_t FreeAttemptsDaily = 0;
    std::int32_t ChipsPerAttempt = 1;
    std::int32_t MaxAttemptsPerRoll = 0;
    MainItemsData MainItems;
    std::vector<Ref<IReward>> RewardsByActiveDaysEquip;
    std::vector<Ref<IReward>> RewardsByActiveDaysHero;
    std::vector<WeightedRewardData> Items;  ///< In display order.
    std::vector<AttemptsItemData> AttemptItems;

    /// Refuses to package an enabled wheel without main items to choose from.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;

private:
    void ThrowFault() const;
};

}

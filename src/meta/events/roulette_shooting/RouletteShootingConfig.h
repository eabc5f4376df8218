#pragma once

#include "engine/math/Color.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/chance/IRewardSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EventPackUI;
class MetaResourceRouletteChip;
class RouletteShootingUI;

/// The roulette shooting: the target's sectors, the main sector with its reward list and guarantee window, the chips
/// and free attempts, the shots one attempt fires, the spin milestones and the event's screens. Read at run time,
/// never written; an enabled asset is checked before a build.
class RouletteShootingConfig final : public EventActiveByTimeConfig {
public:
    /// One sector of the target.
    struct ShootingSectorData final : IRewardSlot<ShootingSectorData> {
        Ref<IReward> Reward;  ///< None: filled per day.
        std::int32_t Weight = 0;
        engine::Color Color = {1, 1, 1, 1};  ///< The tint of the sector's back.

        Ref<IReward> GetReward() const override { return Reward; }
        ShootingSectorData WithReward(const Ref<IReward>& reward) const override;
    };

    /// The main sector and its guarantee window, counted in attempts.
    struct MainSectorData {
        std::int32_t SectorIndex = 0;
        std::int32_t MinAttempts = 20;
        std::int32_t MaxAttempts = 35;  ///< 0 or less switches the window off.
        std::vector<Ref<IReward>> Rewards;
    };

    /// An attempt milestone.
    struct AttemptsRewardData {
        std::int32_t Attempts = 0;
        Ref<IReward> Reward;
    };

    Handle<RouletteShootingUI> UI;
    Handle<EventPackUI> DiscountUI;
    Ref<MetaResourceRouletteChip> ChipsResource;
    std::int32_t FreeAttemptsDaily = 0;
    std::int32_t MaxChipsPerRoll = 10;
    std::int32_t ShotsPerChip = 3;
    std::vector<Ref<IReward>> RewardsByActiveDaysEquip;
    std::vector<ShootingSectorData> Sectors;
    MainSectorData MainSector;
    std::vector<AttemptsRewardData> AttemptsRewards;

    /// A sector other than that index has a positive weight.
    bool HasWeightedSectorExcept(std::int32_t sectorIndex) const;
    /// The first fault of the main sector; empty when it is sound.
    std::string ValidateMainSector() const;
    /// Refuses to package an enabled target whose main sector is unsound.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;

private:
    void ThrowFault() const;
};

}

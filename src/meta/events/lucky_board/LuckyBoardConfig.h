#pragma once

#include "core/math/MinMax.h"
#include "meta/events/EventActiveByTimeConfig.h"
#include "meta/events/chance/WeightedRewardData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class EventPackUI;
class LuckyBoardChancesUI;
class LuckyBoardUI;
class MetaResourceLuckyBoardDice;
class OpenGachaChestUpgradeUI;

/// The lucky board: the ring of cells the hero walks, the dice, the pool that fills the reward cells, the chest with
/// its main reward and guarantee window, the roll milestones and the event's screens. Read at run time, never
/// written; an enabled asset is checked before a build and when the content is checked.
class LuckyBoardConfig final : public EventActiveByTimeConfig {
public:
    enum class CellType : std::int32_t { Reward = 0, Start = 1, Chest = 2 };

    /// An ordinary reward of the chest.
    struct ChestRewardData {
        Ref<IReward> Reward;
        std::int32_t Weight = 0;
        std::int32_t Limit = 0;  ///< Drops a launch; 0 or less is unlimited.
        std::int32_t Stars = 2;  ///< Shown by the chest-opening screen.
    };

    /// The main reward the player chooses, and its guarantee window counted in chest openings.
    struct MainRewardData {
        float Weight = 1;
        std::int32_t Limit = 1;  ///< Drops a launch; 0 or less is unlimited.
        std::int32_t MinAttempts = 4;
        std::int32_t MaxAttempts = 10;
        std::vector<Ref<IReward>> Rewards;
    };

    struct ChestData {
        std::vector<ChestRewardData> Rewards;
        MainRewardData MainReward;
        Handle<OpenGachaChestUpgradeUI> OpenChestUI;
    };

    /// A roll milestone.
    struct AttemptsRewardData {
        std::int32_t Attempts = 0;
        Ref<IReward> Reward;
    };

    static constexpr std::int32_t MainRewardStars = 5;
    static constexpr std::int32_t MinChestStars = 2;

    MinMaxInt DiceResults;                       ///< One roll, both ends included.
    std::int32_t NotificationAttemptsCount = 0;  ///< The badge shows from this many dice on.
    Ref<MetaResourceLuckyBoardDice> DicesResource;
    std::int32_t FreeAttemptsDaily = 0;
    std::vector<CellType> Cells;                  ///< In walking order; after the last comes cell 0.
    std::vector<WeightedRewardData> CellRewards;  ///< Reward and Weight are read.
    ChestData Chest;
    std::vector<AttemptsRewardData> AttemptsRewards;
    std::vector<Ref<Sprite>> CellBackByRarity;  ///< By rarity value.
    Handle<game::LuckyBoardUI> LuckyBoardUI;
    Handle<EventPackUI> DiscountUI;
    Handle<LuckyBoardChancesUI> ChancesUI;

    /// The back of a reward cell by its reward's rarity, clamped into the list; none for an empty list.
    Ref<Sprite> GetCellBack(std::int32_t rarity) const;

    /// Refuses to package an enabled board that could run a draw empty.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;
    /// The first fault of an enabled board, as the build reports it after the asset's name; empty when it is sound.
    std::string FindFault() const;

private:
    std::string CheckCells() const;
    std::string CheckCellRewards() const;
    std::string CheckChest() const;
    std::string CheckChestScreen() const;
    void ThrowFault() const;
};

}

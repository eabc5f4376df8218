#pragma once

namespace game {

class IReward;

/// Orders rewards for display: lower SortingOrder first.
class RewardsSortComparer {
public:
    /// The sort keys that reward kinds report.
    enum class Order {
        DailyCompetitionRating = 0,
        DailyCompetitionToken = 1,
        Gems = 2,
        Gold = 3,
        Energy = 4,
        Points = 5,
        TeleportBattery = 6,
        Blueprints = 7,
        Copies = 8,
        Keys = 9,
        EquipmentFull = 10,
        Equipment = 11,
        RandomReward = 12,
        EvolveToken = 13,
        Chest = 14,
        Boost = 15,
        MiningShovel = 16,
        MiningDrill = 17,
        MiningTnt = 18,
        Tickets = 19,
        Bones = 20,
        Safes = 21,
        Eggs = 22,
        Pets = 23,
        ClanCoins = 24,
        LuckyBoardStars = 25,
        LuckyBoardMagicDices = 26,
        LuckyBoardDices = 27,
        RouletteChips = 28,
        RouletteGoldenPlaque = 29,
        ClanGift = 30,
        GachaChest = 31,
        Undefined = 32,
    };

    /// Negative, zero or positive as x sorts before, with or after y.
    int Compare(const IReward& x, const IReward& y) const;
    /// For the standard sorts: x sorts strictly before y.
    bool operator()(const IReward& x, const IReward& y) const { return Compare(x, y) < 0; }
};

/// The sort key of an order, as a reward kind reports it.
constexpr int SortKey(RewardsSortComparer::Order order) {
    return static_cast<int>(order);
}

}

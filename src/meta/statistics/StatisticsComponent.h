#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// The player's statistics as others see them on the public card. The profile component that keeps them and works
/// out the rank comes with the statistics screen; for now only its record travels.
// TODO(feature): the statistics component itself: GetStatistic, Rank, and the rank-up rewards.
class StatisticsComponent final {
public:
    enum class StatisticType { Level = 0, Power = 1, Zombie = 2, Tasks = 3, Mining = 4, EvilLand = 5 };

    /// Six counters of one player.
    struct Statistic {
        int Power = 0;  ///< Of the equipment.
        int Level = 0;  ///< Of the main campaign.
        int Zombie = 0;
        int TaskCompleted = 0;
        int MiningLevel = 0;
        int EvilLand = 0;

        /// Copies each value that differs; whether any did.
        bool From(const Statistic& other);
        /// 0 for a type that is none of the six.
        int operator[](StatisticType type) const;
    };
};

}

#pragma once

#include "meta/statistics/StatisticsComponent.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// Mirrors the player's statistics as Play Games achievements: an incremental one gets its steps, any other is
/// unlocked once its threshold is reached. What was handed over lives in process memory only.
class PlayGamesAchievements {
public:
    static constexpr int MaxIncrementalSteps = 10000;

    struct Entry {
        std::string Name;  ///< For the logs.
        std::string Id;    ///< At Play Games.
        StatisticsComponent::StatisticType Metric = StatisticsComponent::StatisticType::Level;
        int Threshold = 1;

        bool IsIncremental() const { return Threshold >= 2 && Threshold <= MaxIncrementalSteps; }
    };

    static const std::vector<Entry>& Entries();
    static void Report(const StatisticsComponent::Statistic& values);
    /// The last value handed to Play Games for each id in this process.
    static std::map<std::string, int>& Reported();
};

}

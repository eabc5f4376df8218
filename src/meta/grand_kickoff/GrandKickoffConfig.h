#pragma once

#include "engine/reflect/Asset.h"

#include <cstdint>
#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class AchievementConfig;
class FeatureConfig;
class IReward;

/// One Grand Kickoff event: how long it runs, which achievements it draws and how they split into days, and the
/// point milestones whose chests it pays.
class GrandKickoffSingleConfig final : public Asset {
public:
    static constexpr int32_t SecondsInDay = 86400;

    /// A chest that opens at a number of points.
    struct Milestone {
        int32_t RequiredPoints = 0;
        std::vector<Ref<IReward>> Rewards;
    };

    Ref<FeatureConfig> Feature;  ///< The gate whose opening starts the event.
    int32_t Days = 7;
    int32_t StartHour = 0;  ///< UTC hour at which the event's days begin.
    Ref<engine::Sprite> ButtonIcon;
    int32_t GenerateCount = 0;
    std::vector<int32_t> CountByDays;  ///< Achievements of each day, day 1 first; past the end the last one repeats.
    bool Shuffle = false;
    std::vector<Ref<AchievementConfig>> AchievementsPool;
    std::vector<Milestone> Milestones;             ///< Ascending.
    std::vector<Ref<IReward>> AchievementRewards;  ///< Paid by an achievement without rewards of its own.

    int32_t Duration() const { return Days * SecondsInDay; }
    int32_t RewardDays() const { return static_cast<int32_t>(CountByDays.size()); }
    /// How many achievements days 0 to day hold together; 0 for day -1.
    int32_t GetCount(int32_t day) const;

    void CheckContent() const;
};

/// The series of Grand Kickoff events, run one after another.
class GrandKickoffConfig final : public Asset {
public:
    /// One event of the series and how long after the previous one its gate opens.
    struct EventSettings {
        Ref<GrandKickoffSingleConfig> Config;
        int32_t Delay = 0;  ///< Seconds after the previous event's end.

        const Ref<FeatureConfig>& Feature() const;
    };

    Ref<engine::Sprite> PointsIcon;
    std::vector<EventSettings> Events;

    void CheckContent() const;
};

}

#pragma once

#include "meta/grand_kickoff/GrandKickoffConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/quests/achievements/AchievementsSerialized.h"

#include <cstdint>
#include <vector>

namespace game {

class Achievement;
class ReceivedRewards;

/// The running Grand Kickoff event: its achievements in day order, the points their rewards brought, and the
/// milestone chests those points open.
class GrandKickoffComponent final : public ProfileComponentWithModel<GrandKickoffComponent, GrandKickoffConfig> {
public:
    static constexpr const char* Source = "GrandKickoff";

    /// Saved under "GrandKickoff".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t ActiveIdx = -1;  ///< The running event in the series; -1 when none runs.
        int32_t Timestamp = 0;   ///< Unix seconds: its start.
        int32_t CollectedPoints = 0;
        int32_t CollectedMilestonesCount = 0;
        AchievementsSerialized Data;
        /// For each achievement of the list, the index in the pool it was drawn from; lets a reload keep the
        /// shuffled and repeated draw as it was. Empty in records written before it existed.
        std::vector<int32_t> Order;
        std::vector<int32_t> CollectedPositions;  ///< Positions in the list whose rewards were taken.
    };

    void Load() override;
    void BeforeSave() override;

    /// Starts the event of the series afresh: nothing of an earlier event is kept. An index outside the series does
    /// nothing.
    void Activate(int32_t eventIndex);
    void Deactivate();

    bool IsActive() const { return Data().ActiveIdx >= 0; }
    /// Running, and its time is not out; the last second counts.
    bool Available() const;
    /// None while no event runs.
    const GrandKickoffSingleConfig* ActiveConfig() const;
    int32_t ActiveTime() const;
    int32_t RemainTime() const;
    int32_t EndTimestamp() const;
    /// 1 during the first day.
    int32_t CurrentDay() const;
    /// The current day, at most the number of reward days.
    int32_t RewardDay() const;
    int32_t CollectedPoints() const { return Data().CollectedPoints; }
    int32_t CollectedMilestonesCount() const { return Data().CollectedMilestonesCount; }
    /// The points of the last milestone.
    int32_t TotalRequiredPoints() const;
    const std::vector<Ref<Achievement>>& GetAchievements() const { return _achievementList; }
    /// Positions of day (0-based) in the list, [first, end); past the list's end they hold nothing.
    std::pair<int32_t, int32_t> DayRange(int32_t day) const;

    void AddPoints(int32_t points);
    /// Marks the achievement collected and grants its rewards, or the event's common ones when it has none.
    Ref<ReceivedRewards> CollectReward(Achievement& achievement);
    bool HasChestsToCollect() const;
    /// Grants every milestone the points have reached and that was not yet collected; none when there is none.
    Ref<ReceivedRewards> CollectChest();
    /// Day -1 asks about every day.
    bool HasAchievementsToCollect(int32_t day) const;
    bool HasAnythingToCollect(int32_t day) const;

private:
    void GenerateAchievements();
    void LoadInDrawOrder(const GrandKickoffSingleConfig& config);
    std::vector<Ref<IAchievementConfig>> PoolConfigs(const GrandKickoffSingleConfig& config) const;
    const std::vector<Ref<IReward>>& RewardsOf(const Achievement& achievement) const;

    std::vector<Ref<Achievement>> _achievementList;
};

}

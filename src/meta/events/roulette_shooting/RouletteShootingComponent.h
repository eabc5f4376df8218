#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/chance/ActiveDaysRewardsCache.h"
#include "meta/events/roulette_shooting/RouletteShootingConfig.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;
template <class T>
class ProbabilityByRange;

/// The roulette shooting as the profile keeps it. An attempt, free a few times a trusted day or paid with one chip,
/// fires a few shots at the target; each lands on a sector drawn by weight and grants its reward. The main sector
/// carries the reward the player chose, held back for a while after each hit and hit for certain at the end of its
/// window. Attempts count towards milestones, and those left unclaimed come by mail when the launch ends.
class RouletteShootingComponent final
    : public EventActiveByTimeComponent<RouletteShootingComponent, RouletteShootingConfig> {
public:
    using ShootingSectorData = RouletteShootingConfig::ShootingSectorData;

    /// Saved under "RouletteShooting", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t MadeFreeAttempts = 0;
        std::int32_t MadeAttempts = 0;
        std::int32_t AttemptsSinceMainReward = 0;  ///< Attempts since the last one that hit the main sector.
        std::int32_t MainRewardIndex = 0;
        std::set<std::int32_t> CollectedAttemptsRewards;  ///< Not written itself.
        bool SkipAnimations = false;
        std::vector<std::int32_t> CollectedAttemptsRewardsSerialized;

        void BeforeWrite();
        void AfterRead();
    };

    /// The shots of one press: the sector of every shot in firing order and all they granted.
    struct ShotsResult {
        std::vector<std::int32_t> SectorIndexes;
        Ref<ReceivedRewards> Rewards;
    };

    /// The compensation payload: {"AttemptsRewardsIndexes":[...]}.
    struct CompensationData {
        std::vector<std::int32_t> AttemptsRewardsIndexes;

        static std::string ToJsonFrom(const std::vector<std::int32_t>& indexes);
        std::string ToJson() const;
        static std::optional<CompensationData> FromJson(const std::string& text);
    };

    static RouletteShootingComponent* Current();

    std::int32_t Chips() const;
    std::int32_t TotalMadeAttempts() const { return Data().MadeAttempts; }
    bool SkipAnimations() const { return Data().SkipAnimations; }
    void SwitchSkipAnimations();

    /// Today's sectors with the chosen main reward on the main sector; held as shown while the screen is open.
    std::vector<ShootingSectorData> GetSectors();
    std::vector<RouletteShootingConfig::AttemptsRewardData> GetAttemptsRewards() const;
    void OnPopupOpened();
    void OnPopupClosed();

    std::vector<Ref<IReward>> GetMainRewardsList() const;
    /// The chosen one, clamped into the list; none for an empty list.
    Ref<IReward> GetMainReward() const;
    std::int32_t MainRewardIndex() const { return Data().MainRewardIndex; }
    /// An index outside the list is ignored.
    void SelectMainReward(std::int32_t index);
    bool MainSectorHasRules() const;
    std::int32_t GetMainRemainAttempts() const;
    bool IsMainSectorForced() const;
    bool IsMainSectorAllowed() const;

    std::int32_t GetMaxFreeAttemptsCanPerform() const;
    bool CanPerformFreeAttempt() const;
    std::int32_t GetMaxChipsAttemptsCanPerform() const;
    bool CanPerformChipsAttempt() const;
    /// False with an empty result when no free attempt is left.
    bool PerformFreeAttempt(ShotsResult& result);
    /// Spends up to that many chips, cut to what can be spent; false with an empty result when none can.
    bool PerformChipsAttempts(std::int32_t chipCount, ShotsResult& result);
    void UpdateActiveDay();

    std::int32_t GetAttemptRewardMadeAttempts(std::int32_t index) const;
    bool CanCollectAttemptReward(std::int32_t index) const;
    bool CanCollectAnyAttemptReward() const;
    bool IsAttemptRewardCollected(std::int32_t index) const;
    /// None unless the milestone can be collected.
    Ref<ReceivedRewards> CollectAttemptReward(std::int32_t index);

protected:
    std::string AnalyticsName() const override { return "RouletteShooting"; }
    /// Preselects the main reward by launch number.
    void OnActivated() override;
    void OnBeforeDeactivated() override;

private:
    ShotsResult PerformShots(std::int32_t attempts);
    void PerformOneAttempt(std::int32_t attemptNumber, const std::vector<ShootingSectorData>& sectors,
                           const ProbabilityByRange<std::int32_t>& open, const ProbabilityByRange<std::int32_t>& closed,
                           ShotsResult& result);
    ActiveDaysRewardsCache<ShootingSectorData>& SectorsCache();
    void SendCompensation();

    std::unique_ptr<ActiveDaysRewardsCache<ShootingSectorData>> _sectorsCache;
};

}

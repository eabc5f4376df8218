#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/races/CrazyRaceConfig.h"
#include "meta/events/races/RaceBots.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BattleResult;
class SubtractiveRandom;

/// The crazy race as the profile keeps it. While a race runs every won campaign battle lifts the player a level, and
/// each bot climbs by itself as time passes; the bots are caught up only when someone looks, one bot step at a time,
/// and no further than the launch's end or the third bot's finish. Three bots home first fail the race, which may
/// then start anew while the event lasts; the player home first wins it, placed by the bots already home.
class CrazyRaceComponent final : public EventActiveByTimeComponent<CrazyRaceComponent, CrazyRaceConfig> {
public:
    enum class RaceStates : std::int32_t { Idle = 0, Racing = 1, Won = 2 };

    using Bot = RaceBots::Bot;

    /// Saved under "CrazyRace", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        RaceStates RaceState = RaceStates::Idle;
        std::int32_t Level = 0;
        std::int32_t FinishPlace = 0;  ///< 1 to 3 for a won race.
        std::int32_t RaceStartTimestamp = 0;
        std::int32_t LastSimTimestamp = 0;     ///< The bots are simulated up to here.
        std::int32_t StartPopupOfferedAt = 0;  ///< Local seconds; 0: not shown.
        bool RewardClaimed = false;
        bool EnteredWindow = false;  ///< A race started in this activation.
        bool RaceFailedPending = false;
        std::int32_t LastSeenPlace = 0;
        std::vector<Bot> Bots;
    };

    static constexpr const char* TooltipOvertakenKey = "daily_competitions_ui.tooltip.overtaken";
    static constexpr const char* TooltipLeadingKey = "daily_competitions_ui.tooltip.overtook_first";
    static constexpr const char* TooltipVictoryKey = "daily_competitions_ui.tooltip.finish_first";

    /// The last campaign battle counted, by identity. Not saved.
    Ref<BattleResult> LastProcessedBattle;
    /// A race was won or failed and its screen should show it. Not saved.
    bool PendingProgressAnim = false;

    /// The event of the current player; none while no profile is loaded.
    static CrazyRaceComponent* Current();

    void BeforeMainMenuLoaded() override;

    // --- The race ---------------------------------------------------------------------------------------------

    void StartRace();
    void Simulate();
    /// Counts the last main battle once; false when there was none to count.
    bool TryConsumeMainBattle(bool& win);
    /// A battle's outcome while racing.
    void OnMainBattleResult(bool win);
    bool TakeProgressAnim();
    Ref<ReceivedRewards> ClaimReward();
    void AcknowledgeCompleted();
    void MarkStartPopupShown();
    void MarkInterfaceSeen();
    void ExpireStartPopupIfStale();

    // --- What the screens read --------------------------------------------------------------------------------

    const Model& Race() const { return Data(); }
    const std::vector<Bot>& Bots() const { return Data().Bots; }
    int RaceLevels() const;
    bool IsRacing() const { return Data().RaceState == RaceStates::Racing; }
    bool IsWon() const { return Data().RaceState == RaceStates::Won; }
    bool RaceCompleted() const { return Data().Level >= RaceLevels(); }
    bool CanStart() const;
    bool StartPopupShown() const { return Data().StartPopupOfferedAt > 0; }
    bool IsFailedWindow() const;
    int BotsFinished() const;
    int PlayerPlace() const;
    int GetBotPlace(int index) const;
    int DisplayPlace() const;
    bool PlayerHasMedal() const { return DisplayPlace() < 4; }
    bool BotHasMedal(int index) const { return GetBotPlace(index) < 4; }
    RewardList FinishRewards() const;
    bool HasUnclaimedReward() const { return IsWon() && !Data().RewardClaimed; }
    /// Empty when the button has nothing to say.
    std::string TooltipKey() const;

protected:
    std::string AnalyticsName() const override { return "CrazyRace"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;
    bool IsReadyToFinish() override { return !HasUnclaimedReward(); }

private:
    void GenerateBots(SubtractiveRandom& random);
    int PickWeightedGroupIdx(SubtractiveRandom& random, float totalWeight) const;
    std::string PickBotName(SubtractiveRandom& random) const;
    std::int32_t PickBotAvatar(SubtractiveRandom& random) const;
    std::int32_t NextStepTime(int groupIdx, SubtractiveRandom& random) const;
    void AdvanceBots();
    int NextBotToStep() const;
    void DecrementRunningBots(std::int32_t seconds);
    void ResolveOutcome();
    void WinRace();
    void FailRace();
    void ResetRace();
};

}

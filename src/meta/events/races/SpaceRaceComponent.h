#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/races/RaceBots.h"
#include "meta/events/races/SpaceRaceConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BattleResult;
class SubtractiveRandom;

/// The space race as the profile keeps it: a chain of stages, each a race of the player against freshly drawn bots
/// up the stage's ladder. Every won campaign battle lifts the player a level; the bots climb by themselves and are
/// caught up only when someone looks, one bot step at a time, and no further than the launch's end or the first
/// finisher. A bot at the top first fails the stage, which may be raced again while the event lasts; the player
/// there first wins it, and claiming its rewards opens the next stage.
class SpaceRaceComponent final : public EventActiveByTimeComponent<SpaceRaceComponent, SpaceRaceConfig> {
public:
    enum class RaceStates : std::int32_t { Idle = 0, Racing = 1, StageWon = 2 };

    using Bot = RaceBots::Bot;

    /// Saved under "SpaceRace", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        RaceStates RaceState = RaceStates::Idle;
        std::int32_t Stage = 0;  ///< From 0.
        std::int32_t Level = 0;
        std::int32_t StageStartTimestamp = 0;
        std::int32_t LastSimTimestamp = 0;     ///< The bots are simulated up to here.
        std::int32_t StartPopupOfferedAt = 0;  ///< Local seconds; 0: not shown.
        bool StageRewardClaimed = false;
        bool EnteredWindow = false;  ///< A stage race started in this activation.
        bool StageFailedPending = false;
        std::int32_t LastSeenPlace = 0;
        std::vector<Bot> Bots;
    };

    static constexpr const char* TooltipOvertakenKey = "daily_competitions_ui.tooltip.overtaken";
    static constexpr const char* TooltipLeadingKey = "daily_competitions_ui.tooltip.overtook_first";
    static constexpr const char* TooltipVictoryKey = "daily_competitions_ui.tooltip.finish_first";

    /// The last campaign battle counted, by identity. Not saved.
    Ref<BattleResult> LastProcessedBattle;
    /// A stage was won or failed and its screen should show it. Not saved.
    bool PendingProgressAnim = false;

    /// The event of the current player; none while no profile is loaded.
    static SpaceRaceComponent* Current();

    void BeforeMainMenuLoaded() override;

    // --- The race ---------------------------------------------------------------------------------------------

    void StartRace();
    void Simulate();
    /// Counts the last main battle once; false when there was none to count.
    bool TryConsumeMainBattle(bool& win);
    /// A battle's outcome while racing.
    void OnMainBattleResult(bool win);
    bool TakeProgressAnim();
    /// Grants the won stage's rewards and opens the next stage; none when there is nothing to claim.
    Ref<ReceivedRewards> ClaimStage();
    void AcknowledgeCompleted();
    void MarkStartPopupShown();
    void MarkInterfaceSeen();
    void ExpireStartPopupIfStale();

    // --- What the screens read --------------------------------------------------------------------------------

    const Model& Race() const { return Data(); }
    const std::vector<Bot>& Bots() const { return Data().Bots; }
    /// The current stage, clamped into the list; none while the configuration has no stages.
    const SpaceRaceConfig::StageData* ActiveStage() const;
    int StageLevels() const;
    int StagesCount() const;
    bool IsRacing() const { return Data().RaceState == RaceStates::Racing; }
    bool IsStageWon() const { return Data().RaceState == RaceStates::StageWon; }
    bool IsWonFinal() const;
    bool StageCompleted() const { return Data().Level >= StageLevels(); }
    bool AnyBotReachedTop() const;
    bool CanStart() const;
    bool StartPopupShown() const { return Data().StartPopupOfferedAt > 0; }
    bool StageFailedPending() const { return Data().StageFailedPending; }
    bool IsFailedWindow() const;
    int PlayerPlace() const;
    /// The player leads or shares the lead.
    bool PlayerHasMedal() const;
    /// The bot that holds the medal: the first of those tied at the top; -1 while the player holds it.
    int MedalBotSlot() const;
    bool HasUnclaimedReward() const { return IsStageWon() && !Data().StageRewardClaimed; }
    /// Empty when the button has nothing to say.
    std::string TooltipKey() const;

protected:
    std::string AnalyticsName() const override { return "SpaceRace"; }
    void OnActivated() override;
    void OnBeforeDeactivated() override;
    bool IsReadyToFinish() override { return !HasUnclaimedReward(); }

private:
    void GenerateBots(SubtractiveRandom& random);
    int PickWeightedGroupIdx(SubtractiveRandom& random, float totalWeight) const;
    std::string PickBotName(SubtractiveRandom& random) const;
    std::int32_t PickBotAvatar(SubtractiveRandom& random) const;
    /// The seconds range of a group for the current stage; the last range past the end of its list.
    MinMaxInt GetBotTime(int groupIdx) const;
    std::int32_t NextStepTime(int groupIdx, SubtractiveRandom& random) const;
    void AdvanceBots();
    int NextBotToStep() const;
    void DecrementRunningBots(std::int32_t seconds);
    void ResolveStageOutcome();
    void WinStage();
    void FailStage();
    void ResetRace();
};

}

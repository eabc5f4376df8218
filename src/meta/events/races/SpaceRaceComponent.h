#pragma once

#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/races/RaceComponent.h"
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
class SpaceRaceComponent final : public RaceComponent<SpaceRaceComponent, SpaceRaceConfig> {
    friend class RaceComponent<SpaceRaceComponent, SpaceRaceConfig>;

public:
    enum class RaceStates : std::int32_t { Idle = 0, Racing = 1, StageWon = 2 };

    /// Told when a start offer lapses unanswered.
    static constexpr const char* StartOfferCancelEvent = "ZenitharCancel";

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

    /// The event of the current player; none while no profile is loaded.
    static SpaceRaceComponent* Current();

    // --- The race ---------------------------------------------------------------------------------------------

    void StartRace();
    void Simulate();
    /// A battle's outcome while racing.
    void OnMainBattleResult(bool win);
    /// Grants the won stage's rewards and opens the next stage; none when there is nothing to claim.
    Ref<ReceivedRewards> ClaimStage();
    void AcknowledgeCompleted();

    // --- What the screens read --------------------------------------------------------------------------------

    /// The current stage, clamped into the list; none while the configuration has no stages.
    const SpaceRaceConfig::StageData* ActiveStage() const;
    int StageLevels() const;
    int StagesCount() const;
    bool IsStageWon() const { return Data().RaceState == RaceStates::StageWon; }
    bool IsWonFinal() const;
    bool StageCompleted() const { return Data().Level >= StageLevels(); }
    bool AnyBotReachedTop() const;
    bool CanStart() const;
    bool StageFailedPending() const { return Data().StageFailedPending; }
    bool IsFailedWindow() const;
    /// The player leads or shares the lead.
    bool PlayerHasMedal() const;
    /// The bot that holds the medal: the first of those tied at the top; -1 while the player holds it.
    int MedalBotSlot() const;
    bool HasUnclaimedReward() const { return IsStageWon() && !Data().StageRewardClaimed; }
    /// The height of the ladder, as the shared race and its screen ask it.
    int LadderLevels() const { return StageLevels(); }

protected:
    std::string AnalyticsName() const override { return "SpaceRace"; }
    bool IsReadyToFinish() override { return !HasUnclaimedReward(); }

private:
    // What the shared race asks of this one.
    bool StandsWon() const { return IsStageWon(); }
    bool StopsCatchUp(const Bot& stepped) const;

    /// The seconds range of a group for the current stage; the last range past the end of its list.
    MinMaxInt GetBotTime(int groupIdx) const;
    std::int32_t NextStepTime(int groupIdx, SubtractiveRandom& random) const;
    void ResolveStageOutcome();
    void WinStage();
    void FailStage();
    void ResetRace();
};

}

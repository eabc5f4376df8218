#pragma once

#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/races/CrazyRaceConfig.h"
#include "meta/events/races/RaceComponent.h"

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
class CrazyRaceComponent final : public RaceComponent<CrazyRaceComponent, CrazyRaceConfig> {
    friend class RaceComponent<CrazyRaceComponent, CrazyRaceConfig>;

public:
    enum class RaceStates : std::int32_t { Idle = 0, Racing = 1, Won = 2 };

    /// Told when a start offer lapses unanswered.
    static constexpr const char* StartOfferCancelEvent = "CrazyRaceCancel";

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

    /// The event of the current player; none while no profile is loaded.
    static CrazyRaceComponent* Current();

    // --- The race ---------------------------------------------------------------------------------------------

    void StartRace();
    void Simulate();
    /// A battle's outcome while racing.
    void OnMainBattleResult(bool win);
    Ref<ReceivedRewards> ClaimReward();
    void AcknowledgeCompleted();

    // --- What the screens read --------------------------------------------------------------------------------

    int RaceLevels() const;
    bool IsWon() const { return Data().RaceState == RaceStates::Won; }
    bool RaceCompleted() const { return Data().Level >= RaceLevels(); }
    bool CanStart() const;
    bool IsFailedWindow() const;
    int BotsFinished() const;
    int GetBotPlace(int index) const;
    int DisplayPlace() const;
    bool PlayerHasMedal() const { return DisplayPlace() < 4; }
    bool BotHasMedal(int index) const { return GetBotPlace(index) < 4; }
    RewardList FinishRewards() const;
    bool HasUnclaimedReward() const { return IsWon() && !Data().RewardClaimed; }
    /// The height of the ladder, as the shared race and its screen ask it.
    int LadderLevels() const { return RaceLevels(); }

protected:
    std::string AnalyticsName() const override { return "CrazyRace"; }
    bool IsReadyToFinish() override { return !HasUnclaimedReward(); }

private:
    // What the shared race asks of this one.
    bool StandsWon() const { return IsWon(); }
    bool StopsCatchUp(const Bot& stepped) const;

    std::int32_t NextStepTime(int groupIdx, SubtractiveRandom& random) const;
    void ResolveOutcome();
    void WinRace();
    void FailRace();
    void ResetRace();
};

}

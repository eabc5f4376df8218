#pragma once

#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/champions/ChampionsBattleConfig.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class Battle;
class ReceivedRewards;
class SubtractiveRandom;

/// The champions battle: the player enters an eight-seat knockout bracket against bots. In each stage every pair of
/// seats competes on ultimate charge: the player's comes from won campaign battles, the bots' from a seeded
/// simulation that catches up from its last second whenever the bracket is looked at. The survivor of the final wins
/// the reward, which keeps the event from finishing until it is claimed.
class ChampionsBattleComponent final
    : public EventActiveByTimeComponent<ChampionsBattleComponent, ChampionsBattleConfig> {
public:
    enum class States : std::int32_t { None = 0, Active = 1, Won = 2, Lost = 3 };

    static constexpr int NotEliminated = -1;

    /// A simulated opponent of the bracket.
    struct Bot {
        std::string Name;
        int Avatar = 0;  ///< Icon index + 1000 x frame index.
        int Level = 0;
        int Power = 0;
        int GroupIdx = 0;
        int Slot = 0;  ///< 1 to BotsCount; seat 0 is the player.
        int Ultimate = 0;
        int NextStepIn = 0;
        int EliminatedAtStage = NotEliminated;
        std::vector<int> StageUltimates;
    };

    /// A seat as a bracket row shows it; a default record is a seat not yet decided.
    struct SlotInfo {
        bool IsKnown = false;
        bool IsPlayer = false;
        bool Eliminated = false;
        bool Advanced = false;
        bool Alive = false;
        bool IsCurrentOpponent = false;
        std::string Name;
        int Avatar = 0;
        int Ultimate = 0;
        int Slot = 0;
    };

    /// Saved under "ChampionsBattle", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        States State = States::None;
        int Stage = 0;
        int PlayerOpponentSlot = 0;
        int PlayerUltimate = 0;
        int PlayerEliminatedAtStage = NotEliminated;
        std::vector<int> PlayerStageUltimates;
        int StageStartTimestamp = 0;
        int LastSimTimestamp = 0;
        bool RewardClaimed = false;
        int StartPopupOfferedAt = 0;
        std::vector<Bot> Bots;
    };

    /// A stage was resolved since the bracket was last seen. Not saved.
    bool StageChanged = false;
    /// The part of the running battle's charge already counted. Not saved.
    int BankedBattleUltimate = 0;

    /// The event of the current player; none while no profile is loaded.
    static ChampionsBattleComponent* Current();

    // --- State ----------------------------------------------------------------------------------------------------

    States State() const { return Data().State; }
    int Stage() const { return Data().Stage; }
    int StagesCount() const;
    int PlayerUltimate() const { return Data().PlayerUltimate; }
    const std::vector<Bot>& Bots() const { return Data().Bots; }
    int TotalSlotsCount() const;
    int OpponentSlot() const { return Data().PlayerOpponentSlot; }
    bool IsBattleActive() const { return State() == States::Active; }
    /// The season question of the leaderboard base stays as it is beside the bracket's own.
    using EventActiveByTimeComponent::IsCompleted;
    /// The bracket was won or lost.
    bool IsCompleted() const { return IsWon() || IsLost(); }
    bool IsWon() const { return State() == States::Won; }
    bool IsLost() const { return State() == States::Lost; }
    bool HasUnclaimedReward() const { return IsWon() && !Data().RewardClaimed; }
    bool IsPlayerInBracket() const;
    bool IsBracketRunning() const;
    bool StartPopupShown() const { return Data().StartPopupOfferedAt > 0; }
    int StageTimeLeft() const;
    bool StageTimeOver() const { return StageTimeLeft() < 1; }
    bool NeedShowNotifcation() const { return IsCompleted() || StageChanged; }
    const Bot* Opponent() const;
    /// A main-campaign battle runs now while the player is in the bracket.
    bool PlayerInCountingBattle() const;

    // --- Operations -----------------------------------------------------------------------------------------------

    bool CanActivate() const;
    void MarkStartPopupShown();
    void StartBattle();
    /// Brings the bracket up to now.
    void Simulate();
    static bool CountsUltimateForBattle(const Battle& battle);
    void OnBattleEnded(Battle& battle);
    int GetOpponentUltimate() const;
    int GetDiffWithOpponent() const;
    int GetBattleUltimateSinceStageStart() const;
    const Bot* GetBotBySlot(int slot) const;
    SlotInfo GetQuarterfinalSlot(int position) const;
    SlotInfo GetSemifinalSlot(int position) const;
    SlotInfo GetFinalSlot(int position) const;
    SlotInfo BuildSlotInfo(int slot, int rowStage) const;
    bool IsRoundResolved(int rowStage) const;
    int GetSlotUltimateForStage(int slot, int rowStage) const;
    Ref<ReceivedRewards> ClaimReward();
    void Close();
    void MarkSeen() { StageChanged = false; }

    // --- Profile hooks --------------------------------------------------------------------------------------------

    void Load() override;
    void BeforeMainMenuLoaded() override;

protected:
    std::string AnalyticsName() const override { return "ChampionsBattle"; }
    void OnActivated() override { ResetBattle(); }
    void OnBeforeDeactivated() override { ResetBattle(); }
    bool IsReadyToFinish() override { return !HasUnclaimedReward(); }

private:
    static int Now();
    void ResetBattle();
    void ExpireStartPopupIfStale();
    std::vector<Bot> GenerateBots(SubtractiveRandom& random) const;
    int DrawGroup(SubtractiveRandom& random) const;
    void AdvanceBots();
    void BankBattleUltimate(int collected);
    void ResolveStage();
    void PairBlock(int start, int blockSize);
    int EliminatedStageOf(int slot) const;
    bool IsSlotEliminated(int slot) const { return EliminatedStageOf(slot) != NotEliminated; }
    int SlotUltimate(int slot) const;
    void EliminateSlot(int slot);
    int FindSurvivorInRange(int first, int last) const;
    int FindContestantAtStage(int first, int last, int stage) const;
    void FillPlayerIdentity(SlotInfo& info) const;
    Bot* MutableBot(int slot);
    static void SetEntry(std::vector<int>& list, int index, int value);
    static int EntryAt(const std::vector<int>& list, int index);
};

}

#pragma once

#include "core/random/ProbabilityByRange.h"
#include "meta/events/EventActiveByTimeComponent.h"
#include "meta/events/EventActiveByTimeModel.h"
#include "meta/events/chance/MainRewardGuarantee.h"
#include "meta/events/lucky_board/LuckyBoardConfig.h"

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace game {

class ReceivedRewards;

/// The lucky board as the profile keeps it. A roll, free once a trusted day or paid with a dice, walks the hero round
/// the ring of cells: every reward cell passed hands out its reward and empties, the start cell redraws the board and
/// the chest cell earns a chest, whose draw holds the chosen main reward inside its guarantee window. Every roll counts
/// towards the roll milestones and the event's leaderboard. At the end of a launch the pending chests and the
/// unclaimed milestones come by one mail.
class LuckyBoardComponent final : public EventActiveByTimeComponent<LuckyBoardComponent, LuckyBoardConfig> {
public:
    static constexpr std::int32_t EmptyCellReward = -1;
    static constexpr std::int32_t MainRewardSamplerIndex = MainRewardGuarantee::MainRewardSamplerIndex;
    static constexpr std::int32_t UnlimitedRemain = MainRewardGuarantee::UnlimitedRemain;

    /// Saved under "LuckyBoard", after the fields that every timed event saves.
    class Model final : public EventActiveByTimeModel {
    public:
        std::int32_t MadeFreeAttempts = 0;         ///< Free rolls since the last trusted day change.
        std::int32_t MadeAttempts = 0;             ///< Rolls this launch, free and paid.
        std::int32_t ChestOpenings = 0;            ///< Chests resolved this launch.
        std::int32_t PendingChestOpenings = 0;     ///< Chests earned and not yet opened.
        std::int32_t AttemptsSinceMainReward = 0;  ///< Chests resolved since the main reward last dropped.
        std::int32_t MainRewardDropsCount = 0;
        std::int32_t MainRewardIndex = 0;
        std::map<std::int32_t, std::int32_t> ChestRewardDropsCount;  ///< Not written itself.
        std::set<std::int32_t> CollectedAttemptsRewards;             ///< Not written itself.
        bool SkipAnimations = false;
        std::int32_t Position = 0;
        std::vector<std::int32_t> BoardRewards;  ///< By cell: an index into CellRewards, or EmptyCellReward.
        std::int32_t LastDiceValue = 0;
        std::vector<std::int32_t> CollectedAttemptsRewardsSerialized;
        std::vector<std::int32_t> ChestRewardDropsCountKeys;
        std::vector<std::int32_t> ChestRewardDropsCountValues;

        void BeforeWrite();
        void AfterRead();
    };

    enum class StepKind : std::int32_t { Move = 0, Reward = 1, BoardRefreshed = 2, Chest = 3 };

    /// One cell walked.
    struct Step {
        std::int32_t Position = 0;
        StepKind Kind = StepKind::Move;
        std::vector<std::int32_t> Board;             ///< BoardRefreshed: the new board.
        Ref<game::ReceivedRewards> ReceivedRewards;  ///< Reward: what the grant gave.
    };

    struct RollDiceResult {
        std::int32_t StartPosition = 0;
        std::int32_t EndPosition = 0;
        std::vector<Step> Steps;  ///< In walking order.
    };

    struct ChestResult {
        bool IsMainReward = false;
        Ref<IReward> Reward;  ///< The copy that was granted.
        std::int32_t Stars = 0;
        Ref<game::ReceivedRewards> ReceivedRewards;
    };

    /// The event of the current player; none while no profile is loaded.
    static LuckyBoardComponent* Current();

    // --- The board ------------------------------------------------------------------------------------------------

    std::int32_t Dices() const;
    std::int32_t TotalMadeAttempts() const { return Data().MadeAttempts; }
    bool SkipAnimations() const { return Data().SkipAnimations; }
    std::int32_t Position() const { return Data().Position; }
    bool HasPendingChestOpening() const { return Data().PendingChestOpenings > 0; }
    const std::vector<std::int32_t>& BoardRewards() const { return Data().BoardRewards; }
    std::int32_t LastDiceValue() const { return Data().LastDiceValue; }
    std::int32_t CellsCount() const;

    std::vector<WeightedRewardData> GetCellRewards() const;
    std::vector<LuckyBoardConfig::ChestRewardData> GetChestRewards() const;
    std::vector<LuckyBoardConfig::AttemptsRewardData> GetAttemptsRewards() const;
    /// Reward for a position outside the board.
    LuckyBoardConfig::CellType GetCellType(std::int32_t position) const;
    /// None for EmptyCellReward and any index outside the pool.
    Ref<IReward> GetCellReward(std::int32_t index) const;

    // --- The main reward ------------------------------------------------------------------------------------------

    std::vector<Ref<IReward>> GetMainRewardsList() const;
    /// The chosen one, clamped into the list; none for an empty list.
    Ref<IReward> GetMainReward() const;
    /// An index outside the list is ignored.
    void SelectMainReward(std::int32_t index);
    std::int32_t MainRewardIndex() const { return Data().MainRewardIndex; }
    bool MainRewardHasRules() const;
    std::int32_t GetMainRewardRemainAttempts() const;
    bool MainRewardHasLimit() const;
    std::int32_t GetMainRewardRemainLimit() const;
    bool IsMainRewardCollected() const;

    // --- Rolls ----------------------------------------------------------------------------------------------------

    bool CanPerformFreeAttempt() const;
    bool CanPerformRoll() const { return Dices() > 0; }
    /// None when no free roll is left.
    std::optional<RollDiceResult> PerformFreeAttempt();
    /// None without a dice.
    std::optional<RollDiceResult> PerformRoll();
    /// Free rolls come back on a trusted day change while a launch is in progress.
    void UpdateActiveDay();

    // --- Milestones -----------------------------------------------------------------------------------------------

    bool CanCollectAnyAttemptReward() const;
    bool CanCollectAttemptReward(std::int32_t index) const;
    bool IsAttemptRewardCollected(std::int32_t index) const;
    std::int32_t GetAttemptRewardMadeAttempts(std::int32_t index) const;
    /// None unless the milestone can be collected.
    Ref<ReceivedRewards> CollectAttemptReward(std::int32_t index);

    // --- Chests ---------------------------------------------------------------------------------------------------

    /// Opens one chest and grants it.
    ChestResult OpenChest();
    bool ChestRewardHasLimit(std::int32_t index) const;
    /// 0 for an index outside the list; UnlimitedRemain without a limit.
    std::int32_t GetChestRewardRemainLimit(std::int32_t index) const;
    std::int32_t GetChestRewardDropsCount(std::int32_t index) const;
    /// MainRewardSamplerIndex: the main reward at that index; else the chest reward at the index; both clamped.
    Ref<IReward> GetCompensationChestReward(std::int32_t chestIndex, std::int32_t mainIndex) const;

    // --- The screen -----------------------------------------------------------------------------------------------

    void SwitchSkipAnimations();
    void OnPopupOpened();
    void OnPopupClosed();

    std::vector<Ref<IPurchaseProduct>> GetPurchaseProducts() override;

protected:
    std::string AnalyticsName() const override { return "LuckyBoard"; }
    /// The hero on cell 0, the next main reward, a fresh board.
    void OnActivated() override;
    /// The pending chests and the unclaimed milestones go by one mail.
    void OnBeforeDeactivated() override;

private:
    /// The chest as resolved: the drawn index (MainRewardSamplerIndex for the main reward) and the reward's copy.
    struct ResolvedChest {
        std::int32_t Index = 0;
        Ref<IReward> Reward;
    };

    void GenerateBoardRewards();
    RollDiceResult RollDice();
    Step MakeStep(std::int32_t position);
    Ref<IReward> TakeCellReward(std::int32_t position);
    ResolvedChest ResolveChestReward();
    ProbabilityByRange<std::int32_t> CreateChestSampler() const;
    MainRewardGuarantee Guarantee() const;
    std::int32_t ChestStars(const ResolvedChest& chest) const;
    void SendCompensation();
};

}

#pragma once

#include "core/random/ProbabilityByRange.h"
#include "meta/ads/Ads.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/quests/achievements/AchievementsSerialized.h"

#include <string>
#include <vector>

namespace game {

class Achievement;
class Battle;
class ReceivedRewards;

/// The order board: a few slots, each holding one order drawn from the configuration and counted by the achievement
/// engine. A finished order is collected for its reward; collecting or cancelling leaves the slot empty for a
/// cooldown that gems can skip. Collected orders fill a daily stage track. The board also follows the campaign's
/// story: each lore level won makes the previous lore task's reward claimable.
class OrderBoardComponent final : public ProfileComponentWithModel<OrderBoardComponent, OrderBoardConfig>,
                                  public Ads::IRestoreHandler {
public:
    /// One order slot. Every field but the achievement is saved.
    struct Slot {
        int32_t Timestamp = 0;  ///< With a task: when assigned; empty: from when it may take one.
        int32_t Id = 0;         ///< The task's id; 0 in a new slot, -1 after a collect or a cancel.
        int32_t Reward = 0;     ///< The drawn entry of the difficulty's reward list.
        float RewardAmount = 0.0f;
        std::string Group;
        int32_t Tier = 0;
        int32_t Level = 0;  ///< The campaign level at the slot's last change.
        Ref<Achievement> Achievement;

        bool HasTask() const { return Achievement != nullptr; }
    };

    /// How far the story's lore tasks have come.
    struct LoreData {
        int32_t Level = 1;  ///< The lore or boss level whose task is current (not yet won).
        int32_t Claim = 5;  ///< The lore or boss level whose reward is claimed next.
        int32_t Reward = 0;
        float RewardAmount = 0.0f;  ///< 0: not drawn yet.
    };

    /// Saved under "OrderBoard".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t CompletedTasks = 0;  ///< Towards the current stage reward.
        int32_t Stage = 0;
        LoreData Lore;
        std::vector<Slot> Slots;
        int32_t Tasks = 0;       ///< Start tasks handed out.
        int32_t TasksToday = 0;  ///< Collected since the day changed; picks the tier of new tasks.
        AchievementsSerialized Data;
        std::vector<int32_t> CancelTasks;  ///< Recent ids, newest first.
    };

    static constexpr const char* Source = "OrderBoard";
    static constexpr const char* AdsPlacement = "Task";

    void Load() override;
    void BeforeSave() override;
    void BeforeMainMenuLoaded() override;
    void OnBattleLoaded() override;
    /// The daily reset: the stage track and the tier restart; the slots stay.
    void UpdateActiveDay();
    /// An interrupted advertisement: "Task" counts the view and collects the first watch-ads order.
    bool Restore(const std::string& id) override;

    std::vector<Slot>& Slots() { return Data().Slots; }
    int32_t CompletedTasks() const { return Data().CompletedTasks; }
    int32_t Stage() const { return Data().Stage; }
    int32_t TasksCompletedToday() const { return Data().TasksToday; }
    /// The stage entry at Stage, the last one repeating.
    const OrderBoardConfig::StageRewards* CurrentStage() const;
    /// Slots whose order is done and waits to be collected.
    int ReadyCount() const;
    /// None for an empty slot.
    Ref<IReward> GetReward(int slotIndex) const;
    std::vector<Ref<IReward>> GetRewards(int slotIndex) const;

    void CheckTasks();
    /// Gives the slot the task as a new order, with its reward drawn; a missing task leaves the slot as it was.
    void AddTaskToSlot(Slot& slot, const Ref<OrderBoardConfig::Task>& task);
    Ref<ReceivedRewards> CollectReward(int slotIndex);
    void Cancel(int slotIndex);
    bool Skip(int slotIndex);
    Ref<ReceivedRewards> CollectStageReward();
    void ResetStages();

    Ref<OrderBoardConfig::Task> GetRandomTask();
    void AddTasksToProbability(ProbabilityByRange<Ref<OrderBoardConfig::Task>>& table,
                               const OrderBoardConfig::TaskGroup& group, int tier, bool skipRecent) const;

    // The story.
    const OrderBoardConfig::LoreTask* GetLoreTask(int level) const;
    const LevelsConfig::LevelPreset* GetLoreLevelPreset(int level) const;
    int GetNextLoreTaskLevel(int level) const;
    bool CanClaimLoreTask() const { return Data().Lore.Claim < Data().Lore.Level; }
    int GetNextLoreLevel() const { return Data().Lore.Level; }
    const OrderBoardConfig::LoreTask* GetCurrentLoreTask(bool withClaim) const;
    int GetCurrentLoreTaskLevelIndex(bool withClaim) const;
    /// Draws the reward of a task without a fixed one, and keeps the draw until the claim.
    Ref<IReward> GetLoreTaskReward(const OrderBoardConfig::LoreTask& task);
    Ref<ReceivedRewards> ClaimLoreTaskReward();
    /// The end of a campaign battle, before the campaign's level moves on.
    void CompleteMainChainLevel(const Battle& battle);

private:
    void EnsureSlots();
    void FillSlot(Slot& slot);
    void ReplaceTask(Slot& slot);
    void EmptySlot(Slot& slot, int32_t cooldown);
    void AddTaskToIgnore(int32_t id);
    void AddCancelTask(int32_t id) { AddTaskToIgnore(id); }
    void AddTierTasks(ProbabilityByRange<Ref<OrderBoardConfig::Task>>& table, int tier, bool skipShown,
                      bool skipRecent) const;
    bool GroupIsShown(const std::string& group) const;
    const OrderBoardConfig::Task* TaskOf(const Slot& slot) const;
    Slot* SlotAt(int slotIndex);
    const Slot* SlotAt(int slotIndex) const;
    void AddDifficultyExtras(OrderBoardConfig::Difficulty difficulty, std::vector<Ref<IReward>>& rewards) const;
    static Ref<IReward> ScaledReward(const Ref<IReward>& reward, float multiplier);
    int32_t CampaignLevel() const;
    void CatchUpLore();
};

}

#pragma once

#include "battle/runtime/arena/LevelsConfig.h"
#include "battle/units/UnitConfigRef.h"
#include "core/math/MinMax.h"
#include "meta/diary/DiaryRecordData.h"
#include "meta/quests/achievements/IAchievementConfig.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Sprite;

}

namespace game {

class GemsPrice;
class IAchievementValue;
class IQuestCondition;
class IReward;
class LoreCharacterConfig;
class OrderBoardUI;

/// The order board: its unlock, size, cooldowns and skip price, the start tasks and the pool of random tasks in tiers
/// of named groups, the rewards by difficulty, the daily stage track, the story's lore tasks and the diary's goals.
/// It is also the campaign's source of lore and boss levels. Content: configs/OrderBoard/OrderBoardConfig.
class OrderBoardConfig final : public LoreLevelsConfigBase {
public:
    enum class Difficulty { Easy = 0, Normal = 1, Hard = 2 };

    /// One order: an achievement that the board keeps in a slot.
    class Task final : public IAchievementConfig {
    public:
        std::string Group;  ///< Stamped by the draw with the group it came from.
        int32_t Tier = 0;   ///< Stamped by the draw.
        int32_t TaskId = 0;
        float Weight = 1.0f;
        Ref<Sprite> TaskIcon;
        bool ShowInBattleStart = false;
        OrderBoardConfig::Difficulty TaskDifficulty = OrderBoardConfig::Difficulty::Easy;
        Ref<IQuestCondition> Condition;  ///< Optional.
        Ref<IAchievementType> TaskType;
        int32_t Amount = 1;
        Ref<IAchievementValue> CustomAmount;  ///< Optional.
        OpenWindowType GoTo = OpenWindowType::None;
        Ref<IReward> CustomReward;  ///< Optional.
        int32_t RemoveAfterHours = 0;
        std::string DescriptionKey;
        std::vector<std::string> DescriptionParams;

        int Id() const override { return TaskId; }
        /// The short class name of the type.
        std::string Name() const override;
        Ref<Sprite> Icon() const override { return TaskIcon; }
        float RequiredAmount() const override { return static_cast<float>(Amount); }
        Ref<IAchievementValue> Required() const override;
        Ref<IAchievementType> Type() const override { return TaskType; }
        /// A task's reward comes from its slot; asking for the configuration's fails.
        const std::vector<Ref<IReward>>& Rewards() const override;
        std::string GetDescription(const Achievement* achievement) const override;
        OpenWindowType GoNowType() const override { return GoTo; }

        bool ShowAmount() const;
        bool ShowCustomAmount() const;
    };

    struct TaskGroup {
        std::string Group;
        std::vector<Ref<Task>> Tasks;
    };

    /// One tier of the pool.
    struct TaskGroupsWithLimit {
        std::vector<TaskGroup> Groups;
        int32_t Limit = 0;  ///< Tasks collected today below which this tier is drawn from.
    };

    struct RewardWithMinMax {
        Ref<IReward> Reward;  ///< Its amount is the base amount.
        float Weight = 1.0f;
        MinMax Multiplayer = {1.0f, 1.0f};
    };

    struct RewardByDifficulty {
        OrderBoardConfig::Difficulty Difficulty = OrderBoardConfig::Difficulty::Easy;
        Ref<IReward> BattlePassReward;   ///< Optional: added while the battle pass is active.
        Ref<IReward> ActiveEventReward;  ///< Optional.
        std::vector<RewardWithMinMax> Rewards;
    };

    struct StageRewards {
        int32_t TasksToComplete = 1;
        Ref<IReward> Reward;
    };

    /// A story beat of a lore or boss level of the campaign.
    struct LoreTask {
        Ref<LoreCharacterConfig> Character;     ///< Optional.
        Ref<LoreCharacterConfig> CharacterEnd;  ///< Optional: Character.
        UnitConfigRef CharacterOnMap;
        std::string GoalText;
        std::string DescriptionText;
        std::string StartLevelText;  ///< Optional.
        std::string EndLevelText;
        Ref<IReward> Reward;             ///< Optional: drawn from LoreTasksRewards.
        Ref<IReward> RewardForResource;  ///< Optional.
        LevelsConfig::LevelPreset Level;
        std::optional<DiaryRecordData> DiaryRecord;

        /// The character shown once the level is won.
        const Ref<LoreCharacterConfig>& GetEndLevelCharacter() const;
    };

    struct LoreTaskWithLevel {
        int32_t Level = -1;
        LoreTask Task;
    };

    struct DiaryGoal {
        std::string TextId;
        Ref<IReward> Reward;
        int32_t Levels = 1;  ///< Boss or lore levels to pass.
    };

    struct DiaryGoalStart : DiaryGoal {
        int32_t EndLevel = 0;
    };

    Handle<OrderBoardUI> OrderBoardUI;
    int32_t TaskId = 0;                    ///< The last id handed out to a task.
    Ref<IQuestCondition> UnlockCondition;  ///< Optional: always.
    int32_t TutorialHandLevel = 0;
    float TutorialHandDelay = 0.0f;
    float SkipPriceGemPerMinute = 1.0f;
    int32_t UnlockAtLevel = 1;
    int32_t SlotsUnlockAtLevel = 1;
    int32_t Slots = 1;
    int32_t CancelTaskTime = 0;
    int32_t CollectTaskTime = 0;
    int32_t TaskIgnoreCount = 0;
    int32_t ShowInBattleStartCount = 0;
    std::vector<StageRewards> Stages;
    std::vector<RewardByDifficulty> Rewards;
    std::vector<Ref<Task>> StartTasks;
    std::vector<TaskGroupsWithLimit> Tasks;
    std::vector<LoreTaskWithLevel> LoreTasksOverrides;
    std::vector<LoreTask> LoreTasks;
    std::vector<LoreTaskWithLevel> LoreTasksBossOverrides;
    std::vector<LoreTask> LoreTasksBoss;
    Difficulty LoreTasksRewardDifficulty = Difficulty::Easy;
    std::vector<RewardWithMinMax> LoreTasksRewards;
    std::vector<DiaryGoalStart> DiaryGoalsStart;
    std::vector<DiaryGoal> DiaryGoals;

    void OnPreprocessBuild() override {}
    /// Refuses what would hang or crash the board: no tier, a difficulty without rewards, no stage, no lore tasks.
    void CheckContent() const;

    /// The task with the id: the pool first, tier by tier, then the start tasks; none without one.
    Ref<Task> GetConfig(int32_t id) const;
    /// Gems for the time left until the timestamp, at least one.
    Ref<GemsPrice> GetSkipPrice(int32_t timestamp) const;
    /// The first reward table of the difficulty; none without one.
    const RewardByDifficulty* GetRewardByDifficulty(Difficulty difficulty) const;
    /// Gives every task a unique id from the counter: new tasks (id 0) and later duplicates.
    void UpdateTaskIds();

    std::vector<LevelsConfig::LevelOverride> GetLevels() override;
    std::vector<LevelPreset> GetAllLevels() override;
    int BossLevelsCount() const override { return static_cast<int>(LoreTasksBoss.size()); }
    LevelPreset GetBossLevel(int segmentIndex) override;
    /// The boss task of the segment, wrapped round the list.
    const LoreTask& GetBossTask(int segmentIndex) const;
    /// The lore task at the index wrapped round the list, a negative index counting back from the end.
    const LoreTask& GetLoreTaskAt(int index) const;

private:
    void CheckTexts() const;
    int32_t NextTaskId() { return ++TaskId; }
};

/// The name of a difficulty in analytics.
std::string DifficultyName(OrderBoardConfig::Difficulty difficulty);

}

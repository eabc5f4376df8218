/*
 * Describes the order board's configuration to the reflection layer, checks it, and answers
 * lookups on it. The descriptions map data fields to members; CheckContent then rejects data that
 * the later lookups could not work with, such as an empty list of lore tasks. Tasks are found by
 * id, reward tables by difficulty, and lore and boss tasks by an index that wraps round its list.
 * Because an id lookup returns its first match, UpdateTaskIds replaces zero and repeated ids.
 * Apart from that renumbering, the functions here read the configuration and leave it as it is.
 */
#include "meta/orderboard/OrderBoardConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/orderboard/LoreCharacterConfig.h"
#include "meta/orderboard/OrderBoardUI.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/rewards/IReward.h"
#include "meta/shop/WalletPrices.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/TextTables.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

DESCRIBE_ENUM(OrderBoardConfig::Difficulty, Easy, Normal, Hard);

// Where FIELD_AS is used, the quoted name is the one in the data and the second is the member, so
// renaming the member leaves existing data readable while changing the quoted name does not.
DESCRIBE(OrderBoardConfig::Task) {
    FIELD_AS("Id", TaskId);
    FIELD(Weight).Optional();
    FIELD_AS("Icon", TaskIcon).Optional();
    FIELD(ShowInBattleStart).Optional();
    FIELD_AS("Difficulty", TaskDifficulty).Optional();
    FIELD(Condition).Optional();
    FIELD_AS("Type", TaskType);
    FIELD(Amount).Optional();
    FIELD(CustomAmount).Optional();
    FIELD(GoTo).Optional();
    FIELD(CustomReward).Optional();
    FIELD(RemoveAfterHours).Optional();
    FIELD(DescriptionKey);
    FIELD(DescriptionParams).Optional();
}

DESCRIBE(OrderBoardConfig::TaskGroup) {
    FIELD(Group);
    FIELD(Tasks);
}

DESCRIBE(OrderBoardConfig::TaskGroupsWithLimit) {
    FIELD(Groups);
    FIELD(Limit).Optional();
}

DESCRIBE(OrderBoardConfig::RewardWithMinMax) {
    FIELD(Reward);
    FIELD(Weight).Optional();
    FIELD(Multiplayer).Optional();
}

DESCRIBE(OrderBoardConfig::RewardByDifficulty) {
    FIELD(Difficulty);
    FIELD(BattlePassReward).Optional();
    FIELD(ActiveEventReward).Optional();
    FIELD(Rewards);
}

DESCRIBE(OrderBoardConfig::StageRewards) {
    FIELD(TasksToComplete);
    FIELD(Reward);
}

DESCRIBE(OrderBoardConfig::LoreTask) {
    FIELD(Character).Optional();
    FIELD(CharacterEnd).Optional();
    FIELD(CharacterOnMap).Optional();
    FIELD(GoalText);
    FIELD(DescriptionText);
    FIELD(StartLevelText).Optional();
    FIELD(EndLevelText);
    FIELD(Reward).Optional();
    FIELD(RewardForResource).Optional();
    FIELD(Level);
    FIELD(DiaryRecord).Optional();
}

DESCRIBE(OrderBoardConfig::LoreTaskWithLevel) {
    FIELD(Level);
    FIELD(Task);
}

DESCRIBE(OrderBoardConfig::DiaryGoal) {
    FIELD(TextId);
    FIELD(Reward);
    FIELD(Levels);
}

// Naming DiaryGoal as the base brings in its text, reward and level count, so only the additional
// field is listed here.
DESCRIBE(OrderBoardConfig::DiaryGoalStart, OrderBoardConfig::DiaryGoal) {
    FIELD(EndLevel).Optional();
}

DESCRIBE(OrderBoardConfig, LoreLevelsConfigBase) {
    FIELD(OrderBoardUI).Optional();
    FIELD(TaskId).Optional();
    FIELD(UnlockCondition).Optional();
    FIELD(TutorialHandLevel).Optional();
    FIELD(TutorialHandDelay).Optional();
    FIELD(SkipPriceGemPerMinute);
    FIELD(UnlockAtLevel);
    FIELD(SlotsUnlockAtLevel);
    FIELD(Slots);
    FIELD(CancelTaskTime);
    FIELD(CollectTaskTime);
    FIELD(TaskIgnoreCount);
    FIELD(ShowInBattleStartCount).Optional();
    FIELD(Stages);
    FIELD(Rewards);
    FIELD(StartTasks).Optional();
    FIELD(Tasks);
    FIELD(LoreTasksOverrides);
    FIELD(LoreTasks);
    FIELD(LoreTasksBossOverrides).Optional();
    FIELD(LoreTasksBoss);
    FIELD(LoreTasksRewardDifficulty).Optional();
    FIELD(LoreTasksRewards);
    FIELD(DiaryGoalsStart).Optional();
    FIELD(DiaryGoals);
}

namespace {

/// Every text of a lore task that the screens show must be in the tables.
void RequireLoreTexts(const OrderBoardConfig::LoreTask& task) {
    // Going through pointers avoids copying four strings. An empty key counts as a text that was
    // left out, as StartLevelText may be, and is not looked up.
    for (const std::string* key : {&task.GoalText, &task.DescriptionText, &task.StartLevelText, &task.EndLevelText}) {
        if (!key->empty()) {
            TextTables::RequireKey(*key);
        }
    }
    if (task.DiaryRecord && !task.DiaryRecord->Text.empty()) {
        TextTables::RequireKey(task.DiaryRecord->Text);
    }
}

/// The entry at the index wrapped round the list, a negative index counting back from the end.
template <class T>
const T& Wrapped(const std::vector<T>& list, int index) {
    // The size is made signed first; otherwise a negative index would be converted to a huge
    // unsigned number in the remainder. The list must not be empty, since the count is the
    // divisor.
    const int count = static_cast<int>(list.size());
    // The remainder keeps the sign of the index, so the count is added and the remainder taken
    // again. With 5 entries, index 7 gives 2, then 7, then 2; index -1 gives -1, then 4, then 4,
    // the last entry.
    const int wrapped = ((index % count) + count) % count;
    return list[static_cast<size_t>(wrapped)];
}

}

std::string DifficultyName(OrderBoardConfig::Difficulty difficulty) {
    switch (difficulty) {
    case OrderBoardConfig::Difficulty::Normal:
        return "Normal";
    case OrderBoardConfig::Difficulty::Hard:
        return "Hard";
    // Easy shares this branch with any value outside the enumeration, so a name is returned in
    // every case.
    default:
        return "Easy";
    }
}

std::string OrderBoardConfig::Task::Name() const {
    if (!TaskType) {
        return {};
    }
    return std::string(TypeInfo::Of(*TaskType).ShortName());
}

// A type that carries its own value takes precedence, and CustomAmount is used only when it does
// not. The result is null when neither is there, as CustomAmount is optional.
Ref<IAchievementValue> OrderBoardConfig::Task::Required() const {
    if (Ref<IAchievementValue> value = Cast<IAchievementValue>(TaskType)) {
        return value;
    }
    return CustomAmount;
}

// The reward is drawn when a task enters a slot and is kept there, so the same task can pay
// differently each time. Calling this is a programming error and throws.
const std::vector<Ref<IReward>>& OrderBoardConfig::Task::Rewards() const {
    Throw("An order's reward comes from its slot, not from the task");
}

std::string OrderBoardConfig::Task::GetDescription(const Achievement* achievement) const {
    if (DescriptionParams.empty()) {
        return LocalizationExtensions::Localized(DescriptionKey);
    }
    std::vector<FormatArgument> arguments;
    for (const std::string& parameter : DescriptionParams) {
        // Parameters are passed on as the literal strings from the data, in their order, which
        // must match the placeholders of the text.
        arguments.emplace_back(std::string(parameter));
    }
    // Only the first parameter can stand for the amount. With an achievement that requires 20,
    // "RequiredAmount" becomes "20"; without an achievement the parameter stays as written.
    if (DescriptionParams.front() == "RequiredAmount" && achievement) {
        arguments.front() = FormatArgument(Format("{0}", achievement->RequiredAmount));
    }
    return LocalizationExtensions::LocalizedList(DescriptionKey, arguments);
}

// True only when neither the type nor CustomAmount supplies a value, which is the case where
// Required returns null.
bool OrderBoardConfig::Task::ShowAmount() const {
    return !CustomAmount && ShowCustomAmount();
}

bool OrderBoardConfig::Task::ShowCustomAmount() const {
    return !Cast<IAchievementValue>(TaskType);
}

// The closing character falls back to the opening one. Both are optional, so the result may be
// null.
const Ref<LoreCharacterConfig>& OrderBoardConfig::LoreTask::GetEndLevelCharacter() const {
    return CharacterEnd ? CharacterEnd : Character;
}

void OrderBoardConfig::CheckContent() const {
    if (Tasks.empty()) {
        Throw("The order board needs at least one tier of tasks");
    }
    if (Stages.empty()) {
        Throw("The order board needs its stage rewards");
    }
    // Wrapped divides by the size of LoreTasks and LoreTasksBoss, so neither may be empty when
    // GetLoreTaskAt or GetBossTask is called.
    if (LoreTasksOverrides.empty() || LoreTasks.empty() || LoreTasksBoss.empty()) {
        Throw("The order board needs lore overrides, lore tasks and boss tasks");
    }
    if (DiaryGoals.empty()) {
        Throw("The diary needs at least one repeating goal");
    }
    for (const DiaryGoal& goal : DiaryGoals) {
        if (goal.Levels < 1) {
            Throw("A diary goal needs at least one level");
        }
    }
    for (const DiaryGoalStart& goal : DiaryGoalsStart) {
        if (goal.Levels < 1) {
            Throw("A diary goal needs at least one level");
        }
    }
    // Once this has passed for a task, GetRewardByDifficulty gives a table for its difficulty
    // instead of null.
    const auto requireRewards = [this](const Ref<Task>& task) {
        if (!GetRewardByDifficulty(task->TaskDifficulty)) {
            Throw(Format("The order task {0} has a difficulty without rewards", task->TaskId));
        }
    };
    for (const TaskGroupsWithLimit& tier : Tasks) {
        for (const TaskGroup& group : tier.Groups) {
            std::ranges::for_each(group.Tasks, requireRewards);
        }
    }
    std::ranges::for_each(StartTasks, requireRewards);
    CheckTexts();
    for (const RewardByDifficulty& table : Rewards) {
        // An empty reward list fails here as well, because any_of is false when there is nothing
        // to test. Single entries of weight 0 are allowed beside a positive one.
        const bool drawable = std::ranges::any_of(table.Rewards, [](const auto& entry) { return entry.Weight > 0; });
        if (!drawable) {
            Throw("Every reward table of the order board needs an entry of positive weight");
        }
    }
}

void OrderBoardConfig::CheckTexts() const {
    for (const LoreTaskWithLevel& entry : LoreTasksOverrides) {
        RequireLoreTexts(entry.Task);
    }
    for (const LoreTaskWithLevel& entry : LoreTasksBossOverrides) {
        RequireLoreTexts(entry.Task);
    }
    for (const LoreTask& task : LoreTasks) {
        RequireLoreTexts(task);
    }
    for (const LoreTask& task : LoreTasksBoss) {
        RequireLoreTexts(task);
    }
    for (const DiaryGoalStart& goal : DiaryGoalsStart) {
        TextTables::RequireKey(goal.TextId);
    }
    for (const DiaryGoal& goal : DiaryGoals) {
        TextTables::RequireKey(goal.TextId);
    }
}

// Tier tasks are searched before start tasks and the first match wins. An id that no task has
// gives null, so callers must handle a saved id whose task has left the configuration.
Ref<OrderBoardConfig::Task> OrderBoardConfig::GetConfig(int32_t id) const {
    for (const TaskGroupsWithLimit& tier : Tasks) {
        for (const TaskGroup& group : tier.Groups) {
            for (const Ref<Task>& task : group.Tasks) {
                if (task->TaskId == id) {
                    return task;
                }
            }
        }
    }
    for (const Ref<Task>& task : StartTasks) {
        if (task->TaskId == id) {
            return task;
        }
    }
    return nullptr;
}

Ref<GemsPrice> OrderBoardConfig::GetSkipPrice(int32_t timestamp) const {
    const float left = static_cast<float>(timestamp - TimeComponent::Timestamp());
    // The timestamp is in seconds and the rate is per minute. At 0.5 gems a minute, 630 seconds
    // left give 5.25 gems.
    const float gems = SkipPriceGemPerMinute * left / 60.0f;
    auto price = New<GemsPrice>();
    // Fractions are dropped, so 5.25 becomes 5. The minimum of 1 covers short waits, such as 30
    // seconds at 0.5 giving 0.25, and also a timestamp already past, where the amount is negative.
    price->Value = std::max(1, static_cast<int32_t>(std::trunc(gems)));
    return price;
}

const OrderBoardConfig::RewardByDifficulty* OrderBoardConfig::GetRewardByDifficulty(Difficulty difficulty) const {
    for (const RewardByDifficulty& table : Rewards) {
        if (table.Difficulty == difficulty) {
            return &table;
        }
    }
    return nullptr;
}

void OrderBoardConfig::UpdateTaskIds() {
    // One set serves the tiers and the start tasks together, so a start task repeating a tier
    // task's id is noticed too. Tiers are visited first and therefore keep their ids.
    std::set<int32_t> seen;
    auto keepUnique = [&](Task& task) {
        if (task.TaskId == 0) {
            task.TaskId = NextTaskId();
        }
        // The insertion reports false when the id was already met. Of two tasks with id 4, the
        // first keeps it and the second is renumbered.
        if (!seen.insert(task.TaskId).second) {
            task.TaskId = NextTaskId();
        }
    };
    for (TaskGroupsWithLimit& tier : Tasks) {
        for (TaskGroup& group : tier.Groups) {
            for (const Ref<Task>& task : group.Tasks) {
                keepUnique(*task);
            }
        }
    }
    for (const Ref<Task>& task : StartTasks) {
        keepUnique(*task);
    }
}

// Pairs each override's level number with its preset, story overrides before boss overrides. The
// repeating lore and boss tasks are left out, as they belong to no fixed level number.
std::vector<LevelsConfig::LevelOverride> OrderBoardConfig::GetLevels() {
    std::vector<LevelsConfig::LevelOverride> levels;
    for (const LoreTaskWithLevel& entry : LoreTasksOverrides) {
        levels.push_back({entry.Level, entry.Task.Level});
    }
    for (const LoreTaskWithLevel& entry : LoreTasksBossOverrides) {
        levels.push_back({entry.Level, entry.Task.Level});
    }
    return levels;
}

// Gathers the presets of repeating tasks and overrides alike, without level numbers. A preset used
// by several tasks appears once for each.
std::vector<LevelPreset> OrderBoardConfig::GetAllLevels() {
    std::vector<LevelPreset> levels;
    for (const LoreTask& task : LoreTasks) {
        levels.push_back(task.Level);
    }
    for (const LoreTask& task : LoreTasksBoss) {
        levels.push_back(task.Level);
    }
    for (const LoreTaskWithLevel& entry : LoreTasksOverrides) {
        levels.push_back(entry.Task.Level);
    }
    for (const LoreTaskWithLevel& entry : LoreTasksBossOverrides) {
        levels.push_back(entry.Task.Level);
    }
    return levels;
}

LevelPreset OrderBoardConfig::GetBossLevel(int segmentIndex) {
    return GetBossTask(segmentIndex).Level;
}

// Boss tasks repeat once the segments outnumber them: with 3 boss tasks, segment 3 gets the first
// again.
const OrderBoardConfig::LoreTask& OrderBoardConfig::GetBossTask(int segmentIndex) const {
    return Wrapped(LoreTasksBoss, segmentIndex);
}

}

namespace game {

const OrderBoardConfig::LoreTask& OrderBoardConfig::GetLoreTaskAt(int index) const {
    return Wrapped(LoreTasks, index);
}

}

/*
 * Runs the order board: keeps slots filled with achievements used as tasks, pays for finished
 * ones, moves a stage track along and follows the campaign's story tasks. CheckTasks fills,
 * expires and replaces tasks; collecting or cancelling only empties a slot, and a later CheckTasks
 * fills it once its timestamp has passed. Progress lives in the saved Data(), while the
 * achievement objects are rebuilt by Load and written back by BeforeSave. Story tasks need no
 * slot: two saved campaign levels mark what is reached and what is still to be claimed.
 */
#include "meta/orderboard/OrderBoardComponent.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/analytics/AnalyticsTypeName.h"
#include "meta/battlepass/BattlePassComponent.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/heroes/ClampedEntry.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/IQuestCondition.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/quests/achievements/SocialAchievements.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/shop/WalletPrices.h"
#include "meta/statistics/StatisticsComponent.h"

#include <algorithm>
#include <cmath>

namespace game {

// The slot's achievement is not described here; BeforeSave stores it through the model's Data
// field, and Load ties it back to the slot by Id.
DESCRIBE(OrderBoardComponent::Slot) {
    FIELD(Timestamp);
    FIELD(Id);
    FIELD(Reward);
    FIELD(RewardAmount);
    FIELD(Group);
    FIELD(Tier);
    FIELD(Level);
}

DESCRIBE(OrderBoardComponent::LoreData) {
    FIELD(Level);
    FIELD(Claim);
    FIELD(Reward);
    FIELD(RewardAmount);
}

DESCRIBE(OrderBoardComponent::Model, ProfileComponentWithData::IData) {
    FIELD(CompletedTasks);
    FIELD(Stage);
    FIELD(Lore);
    FIELD(Slots);
    FIELD(Tasks);
    FIELD(TasksToday);
    FIELD(Data);
    FIELD(CancelTasks);
}

PROFILE_COMPONENT_WITH_MODEL(OrderBoard, OrderBoardComponent, "OrderBoard");

namespace {

/// The index of a weighted reward list, drawn from a fresh source.
int DrawRewardIndex(const std::vector<OrderBoardConfig::RewardWithMinMax>& rewards) {
    ProbabilityByRange<int> table;
    for (size_t index = 0; index < rewards.size(); ++index) {
        table.Add(static_cast<int>(index), rewards[index].Weight);
    }
    if (table.Count() == 0) {
        return 0;
    }
    return table.Get();
}

bool IsLoreOrBoss(LevelType type) {
    return type == LevelType::Lore || type == LevelType::Boss;
}

}

// --- Lifecycle ---------------------------------------------------------------------------------------------------

void OrderBoardComponent::Load() {
    if (!Config()) {
        return;
    }
    const Ref<OrderBoardConfig> config = Config();
    const AchievementsSerialized::ConfigLookup lookup = [config](int32_t id) -> Ref<IAchievementConfig> {
        return config->GetConfig(id);
    };
    std::vector<Ref<Achievement>> rebuilt = Data().Data.LoadAchievements(Profile(), lookup);
    // Each achievement binds to one slot only, so two slots with one task id keep their own progress.
    for (Slot& slot : Data().Slots) {
        slot.Achievement = nullptr;
        // The null test also skips achievements that an earlier slot has taken, because taking one
        // leaves null in its place. A slot with no match stays without a task, and CheckTasks can
        // fill it again.
        const auto found = std::ranges::find_if(rebuilt, [&slot](const Ref<Achievement>& achievement) {
            return achievement && achievement->Config->Id() == slot.Id;
        });
        if (found != rebuilt.end()) {
            slot.Achievement = std::move(*found);
            *found = nullptr;
        }
    }
}

// Stores achievements of occupied slots only, so the saved list can be shorter than the slot list;
// that is why Load matches by task id and not by position.
void OrderBoardComponent::BeforeSave() {
    std::vector<Ref<Achievement>> achievements;
    for (const Slot& slot : Data().Slots) {
        if (slot.Achievement) {
            achievements.push_back(slot.Achievement);
        }
    }
    Data().Data.Save(achievements, true);
}

void OrderBoardComponent::BeforeMainMenuLoaded() {
    CheckTasks();
    CatchUpLore();
}

void OrderBoardComponent::OnBattleLoaded() {
    if (!Battle::Active || !Battle::Active->Hero || !Battle::Active->Hero->BattleStats) {
        return;
    }
    std::vector<BattleStats::OrderBoardTaskInfo>& snapshot = Battle::Active->Hero->BattleStats->OrderBoardAtStart;
    snapshot.clear();
    // One entry per slot, blank for an empty one, keeps the snapshot's indices equal to the slot
    // indices.
    for (const Slot& slot : Data().Slots) {
        if (slot.Achievement) {
            snapshot.push_back({slot.Id, slot.Achievement->Value});
        } else {
            snapshot.push_back({});
        }
    }
}

// Resetting TasksToday sends the draw back to the low tiers, and the stage track restarts. Tasks,
// the count of start tasks handed out, is left alone, so those do not repeat each day.
void OrderBoardComponent::UpdateActiveDay() {
    Data().CompletedTasks = 0;
    Data().Stage = 0;
    Data().TasksToday = 0;
}

bool OrderBoardComponent::Restore(const std::string& id) {
    if (id != AdsPlacement) {
        return false;
    }
    // The view is reported first because CollectReward refuses a task that is not completed.
    Achievements().ProcessData(Achievements::WatchAds(), 1);
    std::vector<Slot>& slots = Data().Slots;
    for (size_t index = 0; index < slots.size(); ++index) {
        const OrderBoardConfig::Task* task = TaskOf(slots[index]);
        if (task && Cast<Achievements::WatchAds>(task->TaskType)) {
            CollectReward(static_cast<int>(index));
            break;
        }
    }
    return true;
}

// --- Queries -----------------------------------------------------------------------------------------------------

const OrderBoardConfig::StageRewards* OrderBoardComponent::CurrentStage() const {
    if (!Config()) {
        return nullptr;
    }
    return ClampedEntry(Config()->Stages, Data().Stage);
}

int OrderBoardComponent::ReadyCount() const {
    int ready = 0;
    for (const Slot& slot : Data().Slots) {
        if (slot.Achievement && slot.Achievement->IsCompleted() && !slot.Achievement->IsCollected) {
            ready += 1;
        }
    }
    return ready;
}

Ref<IReward> OrderBoardComponent::GetReward(int slotIndex) const {
    const Slot* slot = SlotAt(slotIndex);
    const OrderBoardConfig::Task* task = slot ? TaskOf(*slot) : nullptr;
    if (!task) {
        return nullptr;
    }
    if (task->CustomReward) {
        return task->CustomReward;
    }
    const OrderBoardConfig::RewardByDifficulty* table = Config()->GetRewardByDifficulty(task->TaskDifficulty);
    if (!table) {
        return nullptr;
    }
    const OrderBoardConfig::RewardWithMinMax* entry = ClampedEntry(table->Rewards, slot->Reward);
    if (!entry) {
        return nullptr;
    }
    return ScaledReward(entry->Reward, slot->RewardAmount);
}

std::vector<Ref<IReward>> OrderBoardComponent::GetRewards(int slotIndex) const {
    const Slot* slot = SlotAt(slotIndex);
    const OrderBoardConfig::Task* task = slot ? TaskOf(*slot) : nullptr;
    if (!task) {
        return {};
    }
    std::vector<Ref<IReward>> rewards;
    if (Ref<IReward> reward = GetReward(slotIndex)) {
        rewards.push_back(std::move(reward));
    }
    AddDifficultyExtras(task->TaskDifficulty, rewards);
    return rewards;
}

// --- Slots -------------------------------------------------------------------------------------------------------

void OrderBoardComponent::CheckTasks() {
    if (!Config() || !QuestConditionChecker::IsMetSafe(Config()->UnlockCondition.Get())) {
        return;
    }
    // Growing the slot list may move its elements, so this comes before the references taken in
    // the loop.
    EnsureSlots();
    const int32_t now = TimeComponent::Timestamp();
    for (Slot& slot : Data().Slots) {
        // The test is strict: a timestamp equal to the current second waits for a later call.
        if (!slot.Achievement && slot.Timestamp < now) {
            FillSlot(slot);
        }
        const OrderBoardConfig::Task* task = TaskOf(slot);
        // For an occupied slot the timestamp is the second the task was given. With
        // RemoveAfterHours 24 and a timestamp of 1000, the task is replaced from second 87401 on.
        // The sum is taken in 64 bits because the hours times 3600 could overflow 32.
        if (task && task->RemoveAfterHours > 0 &&
            int64_t{slot.Timestamp} + int64_t{task->RemoveAfterHours} * 3600 < now) {
            ReplaceTask(slot);
        }
        // ReplaceTask may have put another task in the slot or left it empty, so the pointer is
        // read again.
        task = TaskOf(slot);
        if (!task) {
            continue;
        }
        // Only task types that implement the cancelling interface can be withdrawn, and a
        // completed one stays so that its reward can be collected.
        const auto* cancelable = dynamic_cast<const IAchievementCancelable*>(task->TaskType.Get());
        if (cancelable && !slot.Achievement->IsCompleted() && cancelable->NeedToCancel(*slot.Achievement)) {
            ReplaceTask(slot);
        }
    }
}

/// One slot until SlotsUnlockAtLevel, then the full board once, which restarts the stage track.
void OrderBoardComponent::EnsureSlots() {
    std::vector<Slot>& slots = Data().Slots;
    const int32_t wanted = Config()->Slots;
    // Slots already there keep their tasks: with one slot and four wanted, three are added. Once
    // the size is reached this branch returns, so the reset below runs only when slots were added.
    if (static_cast<int32_t>(slots.size()) >= wanted || CampaignLevel() < Config()->SlotsUnlockAtLevel) {
        if (slots.empty()) {
            slots.emplace_back();
        }
        return;
    }
    while (static_cast<int32_t>(slots.size()) < wanted) {
        slots.emplace_back();
    }
    Data().CompletedTasks = 0;
    Data().Stage = 0;
}

// Start tasks are handed out in list order, counted by the saved Tasks; after the last of them the
// weighted draw takes over. When the draw gives nothing the slot keeps its old timestamp, so the
// next CheckTasks tries again.
void OrderBoardComponent::FillSlot(Slot& slot) {
    const std::vector<Ref<OrderBoardConfig::Task>>& start = Config()->StartTasks;
    if (Data().Tasks < static_cast<int32_t>(start.size())) {
        const Ref<OrderBoardConfig::Task> task = start[static_cast<size_t>(Data().Tasks)];
        Data().Tasks += 1;
        // The task object belongs to the configuration and may carry marks from a draw, so they
        // are reset before AddTaskToSlot copies them into the slot.
        task->Group.clear();
        task->Tier = 0;
        AddTaskToSlot(slot, task);
        return;
    }
    if (Ref<OrderBoardConfig::Task> task = GetRandomTask()) {
        AddTaskToSlot(slot, task);
    }
}

void OrderBoardComponent::ReplaceTask(Slot& slot) {
    Achievements().Remove(*slot.Achievement);
    slot.Achievement = nullptr;
    // The slot still carries the old task's group here, so the first pass of the draw avoids that
    // group too.
    if (Ref<OrderBoardConfig::Task> task = GetRandomTask()) {
        AddTaskToSlot(slot, task);
    } else {
        EmptySlot(slot, 0);
    }
}

void OrderBoardComponent::AddTaskToSlot(Slot& slot, const Ref<OrderBoardConfig::Task>& task) {
    if (!task) {
        Log::Error("Taks cannot be null");
        return;
    }
    slot.Achievement =
        Achievements().CreateAchievement(task, 0.0f, AchievementsComponent::ConfiguredAmount, false, true);
    slot.Id = task->TaskId;
    slot.Group = task->Group;
    slot.Tier = task->Tier;
    slot.Reward = 0;
    slot.RewardAmount = 0.0f;
    // The index and multiplier are drawn once and saved, so the reward shown stays the same while
    // the task is in the slot. Without a table both stay at zero.
    if (const OrderBoardConfig::RewardByDifficulty* table = Config()->GetRewardByDifficulty(task->TaskDifficulty)) {
        slot.Reward = DrawRewardIndex(table->Rewards);
        if (const OrderBoardConfig::RewardWithMinMax* entry = ClampedEntry(table->Rewards, slot.Reward)) {
            slot.RewardAmount = entry->Multiplayer.GetRandom();
        }
    }
    slot.Timestamp = TimeComponent::Timestamp();
    slot.Level = CampaignLevel();
}

// Id -1 marks no task, and the cleared group stops the slot from blocking that group in
// GroupIsShown. The timestamp is set ahead by the cooldown: at second 5000 with 600, CheckTasks
// can fill the slot from second 5601.
void OrderBoardComponent::EmptySlot(Slot& slot, int32_t cooldown) {
    slot.Achievement = nullptr;
    slot.Id = -1;
    slot.Group.clear();
    slot.Tier = 0;
    slot.Timestamp = TimeComponent::Timestamp() + cooldown;
    slot.Level = CampaignLevel();
}

Ref<ReceivedRewards> OrderBoardComponent::CollectReward(int slotIndex) {
    Slot* slot = SlotAt(slotIndex);
    if (!slot || !slot->Achievement || !slot->Achievement->IsCompleted() || slot->Achievement->IsCollected) {
        return nullptr;
    }
    // Holds its own reference, because EmptySlot drops the slot's while task refers to the
    // achievement's configuration.
    const Ref<Achievement> achievement = slot->Achievement;
    const auto& task = static_cast<const OrderBoardConfig::Task&>(*achievement->Config);
    // Rewards and the analytics values are read before EmptySlot, which removes the task and sets
    // the tier to 0.
    const std::vector<Ref<IReward>> rewards = GetRewards(slotIndex);
    Ref<ReceivedRewards> received = Resources().CollectRewards(rewards, Source, true);
    const std::string typeName = task.TaskType ? AnalyticsTypeName(TypeInfo::Of(*task.TaskType)) : std::string();
    Analytics::SendEvent("OrderComplete", Json::MakeObject({{"Id", typeName},
                                                            {"Difficulty", DifficultyName(task.TaskDifficulty)},
                                                            {"Tier", slot->Tier}}));
    AddTaskToIgnore(task.TaskId);
    EmptySlot(*slot, Config()->CollectTaskTime);
    // CompletedTasks feeds the stage track and is spent there; TasksToday picks the draw's tier
    // and grows until the day changes.
    Data().CompletedTasks += 1;
    Data().TasksToday += 1;
    Statistics().AddTask(1);
    Achievements().ProcessData(Achievements::CompleteOrderBoardTask(), 1);
    return received;
}

void OrderBoardComponent::Cancel(int slotIndex) {
    Slot* slot = SlotAt(slotIndex);
    if (!slot) {
        return;
    }
    const OrderBoardConfig::Task* task = TaskOf(*slot);
    Analytics::SendEvent(
        "OrdersCancelTask",
        Json::MakeObject({{"Id", slot->Id}, {"Task", task ? task->Name() : std::string()}, {"Tier", slot->Tier}}));
    AddCancelTask(slot->Id);
    // The achievement stays on the bus until it completes; the slot lets go of it.
    EmptySlot(*slot, Config()->CancelTaskTime);
}

bool OrderBoardComponent::Skip(int slotIndex) {
    Slot* slot = SlotAt(slotIndex);
    if (!slot || !Config()) {
        return false;
    }
    // The price depends on the slot's timestamp, so it is worked out before that is zeroed. If the
    // payment fails, the slot is left as it was.
    const Ref<GemsPrice> price = Config()->GetSkipPrice(slot->Timestamp);
    if (!price->Consume(Source)) {
        return false;
    }
    // Zero lies before the current second, so CheckTasks tries to fill an empty slot at once.
    slot->Timestamp = 0;
    slot->Level = CampaignLevel();
    CheckTasks();
    return true;
}

Ref<ReceivedRewards> OrderBoardComponent::CollectStageReward() {
    const OrderBoardConfig::StageRewards* stage = CurrentStage();
    if (!stage || Data().CompletedTasks < stage->TasksToComplete) {
        return nullptr;
    }
    // Only the stage's cost is taken, so a surplus carries over: 7 completed with 5 needed leaves
    // 2. The stage pointer was fetched before the increment and still names the one being paid.
    Data().CompletedTasks -= stage->TasksToComplete;
    Data().Stage += 1;
    Ref<ReceivedRewards> received = Resources().CollectRewards(stage->Reward, Source);
    Analytics::SendEvent("OrdersRewardCollect", Json::MakeObject({{"Stage", Data().Stage}}));
    return received;
}

void OrderBoardComponent::ResetStages() {
    Data().CompletedTasks = 0;
    Data().Stage = 0;
}

void OrderBoardComponent::AddTaskToIgnore(int32_t id) {
    std::vector<int32_t>& recent = Data().CancelTasks;
    // Newest first, with the oldest dropped from the back. At a limit of 3, adding 9 to 4, 7, 2
    // gives 9, 4, 7.
    recent.insert(recent.begin(), id);
    if (static_cast<int32_t>(recent.size()) > Config()->TaskIgnoreCount) {
        recent.pop_back();
    }
}

// --- The draw ----------------------------------------------------------------------------------------------------

Ref<OrderBoardConfig::Task> OrderBoardComponent::GetRandomTask() {
    const std::vector<OrderBoardConfig::TaskGroupsWithLimit>& tiers = Config()->Tasks;
    if (tiers.empty()) {
        Log::Error("No available task in tier 0");
        return nullptr;
    }
    // The last tier is the default and its Limit is not read. With limits 3 and 6 before it, 4
    // tasks today fail 4 < 3 and pass 4 < 6, giving the second tier.
    int tier = static_cast<int>(tiers.size()) - 1;
    for (int index = 0; index + 1 < static_cast<int>(tiers.size()); ++index) {
        if (Data().TasksToday < tiers[static_cast<size_t>(index)].Limit) {
            tier = index;
            break;
        }
    }
    ProbabilityByRange<Ref<OrderBoardConfig::Task>> table;
    // The filters are relaxed in steps, each only when the table is still empty: first no group
    // already on the board and no recent task, then shown groups are let in, then recent tasks
    // too. Visibility and the task's condition hold in every step.
    AddTierTasks(table, tier, true, true);
    if (table.Count() == 0) {
        Log::Error("No available task group. Get all group");
        AddTierTasks(table, tier, false, true);
    }
    if (table.Count() == 0) {
        Log::Error("No available task group. Get all group with canceled");
        AddTierTasks(table, tier, false, false);
    }
    if (table.Count() == 0) {
        Log::Error(Format("No available task in tier {0}", tier));
        return nullptr;
    }
    return table.Get();
}

void OrderBoardComponent::AddTierTasks(ProbabilityByRange<Ref<OrderBoardConfig::Task>>& table, int tier, bool skipShown,
                                       bool skipRecent) const {
    for (const OrderBoardConfig::TaskGroup& group : Config()->Tasks[static_cast<size_t>(tier)].Groups) {
        if (skipShown && GroupIsShown(group.Group)) {
            continue;
        }
        AddTasksToProbability(table, group, tier, skipRecent);
    }
}

void OrderBoardComponent::AddTasksToProbability(ProbabilityByRange<Ref<OrderBoardConfig::Task>>& table,
                                                const OrderBoardConfig::TaskGroup& group, int tier,
                                                bool skipRecent) const {
    const std::vector<int32_t>& recent = Data().CancelTasks;
    for (const Ref<OrderBoardConfig::Task>& task : group.Tasks) {
        if (!task->TaskType || !task->TaskType->IsVisible() ||
            !QuestConditionChecker::IsMetSafe(task->Condition.Get())) {
            continue;
        }
        if (skipRecent && std::ranges::find(recent, task->TaskId) != recent.end()) {
            continue;
        }
        // Marks the shared configuration object with where it was found, since AddTaskToSlot
        // receives only the task and copies group and tier from it.
        task->Group = group.Group;
        task->Tier = tier;
        table.Add(task, task->Weight);
    }
}

bool OrderBoardComponent::GroupIsShown(const std::string& group) const {
    // Emptied slots and start tasks have an empty group, so they block no named group.
    return std::ranges::any_of(Data().Slots, [&group](const Slot& slot) { return slot.Group == group; });
}

// --- The story ---------------------------------------------------------------------------------------------------

const OrderBoardConfig::LoreTask* OrderBoardComponent::GetLoreTask(int level) const {
    // The empty check also protects back() below, which needs at least one entry.
    if (!Config() || Config()->LoreTasksOverrides.empty()) {
        return nullptr;
    }
    const OrderBoardConfig& config = *Config();
    // The list is expected in rising level order, so its last entry bounds the search. A level
    // within the bound but without an entry falls through to the general rules.
    const int lastOverride = config.LoreTasksOverrides.back().Level;
    if (level <= lastOverride) {
        for (const OrderBoardConfig::LoreTaskWithLevel& entry : config.LoreTasksOverrides) {
            if (entry.Level == level) {
                return &entry.Task;
            }
        }
    }
    const MainLevelGeneratorComponent& generator = MainLevelGenerator();
    const int segment = generator.GetSegmentIndex(level);
    if (generator.GetLevelType(level) == LevelType::Boss) {
        for (const OrderBoardConfig::LoreTaskWithLevel& entry : config.LoreTasksBossOverrides) {
            if (entry.Level == level) {
                return &entry.Task;
            }
        }
        if (config.LoreTasksBoss.empty()) {
            return nullptr;
        }
        return &config.GetBossTask(segment);
    }
    if (config.LoreTasks.empty()) {
        return nullptr;
    }
    const std::vector<int>& places = generator.GenerateConfig().LoreLevelNums;
    const auto found = std::ranges::find(places, generator.GetLevelInSegment(level));
    const int position = found == places.end() ? 0 : static_cast<int>(found - places.begin());
    const int count = static_cast<int>(places.size());
    // Counts story places from the segment after the last override's. With places 3 and 7, the
    // last override in segment 2 and a level at place 7 of segment 4, the index is 1 + 2 * (4 - 2
    // - 1) = 3.
    const int index = position + count * (segment - generator.GetSegmentIndex(lastOverride) - 1);
    return &config.GetLoreTaskAt(index);
}

const LevelsConfig::LevelPreset* OrderBoardComponent::GetLoreLevelPreset(int level) const {
    const OrderBoardConfig::LoreTask* task = GetLoreTask(level);
    return task ? &task->Level : nullptr;
}

int OrderBoardComponent::GetNextLoreTaskLevel(int level) const {
    const MainLevelGeneratorComponent& generator = MainLevelGenerator();
    // Starts one above the given level, so a lore level does not return itself. The loop relies on
    // the generator giving a lore or boss level further up.
    int next = level + 1;
    while (!IsLoreOrBoss(generator.GetLevelType(next))) {
        next += 1;
    }
    return next;
}

const OrderBoardConfig::LoreTask* OrderBoardComponent::GetCurrentLoreTask(bool withClaim) const {
    return GetLoreTask(GetCurrentLoreTaskLevelIndex(withClaim));
}

int OrderBoardComponent::GetCurrentLoreTaskLevelIndex(bool withClaim) const {
    if (withClaim && CanClaimLoreTask()) {
        return Data().Lore.Claim;
    }
    return Data().Lore.Level;
}

Ref<IReward> OrderBoardComponent::GetLoreTaskReward(const OrderBoardConfig::LoreTask& task) {
    if (task.Reward) {
        return task.Reward;
    }
    const std::vector<OrderBoardConfig::RewardWithMinMax>& rewards = Config()->LoreTasksRewards;
    LoreData& lore = Data().Lore;
    // A multiplier of 0 means nothing has been drawn. The first call draws and saves, later calls
    // reuse the draw, and ClaimLoreTaskReward sets 0 again for the next task.
    if (lore.RewardAmount == 0.0f) {
        lore.Reward = DrawRewardIndex(rewards);
        if (const OrderBoardConfig::RewardWithMinMax* entry = ClampedEntry(rewards, lore.Reward)) {
            lore.RewardAmount = entry->Multiplayer.GetRandom();
        }
    }
    const OrderBoardConfig::RewardWithMinMax* entry = ClampedEntry(rewards, lore.Reward);
    if (!entry) {
        return nullptr;
    }
    return ScaledReward(entry->Reward, lore.RewardAmount);
}

Ref<ReceivedRewards> OrderBoardComponent::ClaimLoreTaskReward() {
    LoreData& lore = Data().Lore;
    // Claim trails Level while rewards wait. With story levels 10 and 20, a win at 10 moves Level
    // to 20; the claim pays for 10 and moves Claim to 20, after which equality refuses another.
    if (lore.Claim >= lore.Level) {
        return nullptr;
    }
    const OrderBoardConfig::LoreTask* task = GetLoreTask(lore.Claim);
    std::vector<Ref<IReward>> rewards;
    if (task) {
        if (Ref<IReward> reward = GetLoreTaskReward(*task)) {
            rewards.push_back(std::move(reward));
        }
    }
    AddDifficultyExtras(Config()->LoreTasksRewardDifficulty, rewards);
    // Comes after GetLoreTaskReward has used the multiplier. A task with its own reward did not
    // touch the draw, so the draw is kept.
    if (!task || !task->Reward) {
        lore.RewardAmount = 0.0f;
    }
    lore.Claim = GetNextLoreTaskLevel(lore.Claim);
    return Resources().CollectRewards(rewards, Source, true);
}

void OrderBoardComponent::CompleteMainChainLevel(const Battle& battle) {
    if (!Config() || !battle.Hero || !battle.Hero->BattleStats) {
        return;
    }
    if (battle.Hero->BattleStats->Result != BattleStats::Results::Win) {
        return;
    }
    const int level = CampaignLevel();
    if (MainLevelGenerator().GetLevelType(level) == LevelType::Lore) {
        Data().Lore.Level = GetNextLoreTaskLevel(level);
    }
}

void OrderBoardComponent::CatchUpLore() {
    if (!Config()) {
        return;
    }
    const int level = CampaignLevel();
    // Only moves forward: a stored 10 at campaign level 12 with the next story level at 15 becomes
    // 15, while a stored 15 stays. Claim is not touched, so passed tasks can still be claimed one
    // by one.
    if (Data().Lore.Level < level) {
        Data().Lore.Level = GetNextLoreTaskLevel(level);
    }
}

// --- Helpers -----------------------------------------------------------------------------------------------------

void OrderBoardComponent::AddDifficultyExtras(OrderBoardConfig::Difficulty difficulty,
                                              std::vector<Ref<IReward>>& rewards) const {
    const OrderBoardConfig::RewardByDifficulty* table = Config()->GetRewardByDifficulty(difficulty);
    if (!table) {
        return;
    }
    if (table->BattlePassReward && Battlepass().IsActive()) {
        rewards.push_back(table->BattlePassReward);
    }
    if (table->ActiveEventReward) {
        rewards.push_back(table->ActiveEventReward);
    }
}

/// A copy with the amount times the multiplier, the product in single precision and truncated.
Ref<IReward> OrderBoardComponent::ScaledReward(const Ref<IReward>& reward, float multiplier) {
    if (!reward) {
        return nullptr;
    }
    // For example, 1.5 times 25 is 37.5 and gives 37.
    const float product = multiplier * static_cast<float>(reward->Amount());
    return reward->WithAmount(static_cast<int>(std::trunc(product)));
}

const OrderBoardConfig::Task* OrderBoardComponent::TaskOf(const Slot& slot) const {
    if (!slot.Achievement) {
        return nullptr;
    }
    return dynamic_cast<const OrderBoardConfig::Task*>(slot.Achievement->Config.Get());
}

OrderBoardComponent::Slot* OrderBoardComponent::SlotAt(int slotIndex) {
    // The pointer goes into the slot list and holds until the list grows, as it can in
    // EnsureSlots.
    std::vector<Slot>& slots = Data().Slots;
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) {
        return nullptr;
    }
    return &slots[static_cast<size_t>(slotIndex)];
}

const OrderBoardComponent::Slot* OrderBoardComponent::SlotAt(int slotIndex) const {
    const std::vector<Slot>& slots = Data().Slots;
    if (slotIndex < 0 || slotIndex >= static_cast<int>(slots.size())) {
        return nullptr;
    }
    return &slots[static_cast<size_t>(slotIndex)];
}

int32_t OrderBoardComponent::CampaignLevel() const {
    return MainChain().Level();
}

}

/*
 * Keeps the player's diary: records unlocked by campaign and teleport levels, and a running goal
 * that counts boss and lore levels passed. CheckRecordLevels and CountPassedLevels both catch up
 * with the campaign level when asked, so queries such as HasNotCollectedRecords and
 * IsGoalCompleted update state before they answer. What was collected lives in sets that Load
 * builds from the saved lists and BeforeSave writes back. GameStart has to run after Load, since
 * it reads the saved goal.
 */
#include "meta/diary/DiaryComponent.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/main_chain/MainLevelGeneratorComponent.h"
#include "meta/modes/TeleportComponent.h"
#include "meta/modes/TeleportConfig.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <stdexcept>

namespace game {

DESCRIBE_ENUM(DiaryComponent::DiaryRecordType, MainChain, TeleportLevel);

DESCRIBE(DiaryComponent::Model::GoalsData) {
    FIELD(Index);
    FIELD(Level);
    FIELD(Points);
}

DESCRIBE(DiaryComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Goals);
    FIELD(CollectedLevelsValues);
    FIELD(CollectedTeleportLevelsValues);
}

DESCRIBE(NotificationConditions::DiaryNotification, NotificationConditions::INotificationCondition) {}

PROFILE_COMPONENT_WITH_MODEL(Diary, DiaryComponent, "Diary");

// --- Lifecycle ---------------------------------------------------------------------------------------------------

void DiaryComponent::Load() {
    // All lookups and inserts below use the sets; the lists just carry them through a save.
    Model& model = Data();
    model.CollectedLevels = {model.CollectedLevelsValues.begin(), model.CollectedLevelsValues.end()};
    model.TeleportLevelsCollected = {model.CollectedTeleportLevelsValues.begin(),
                                     model.CollectedTeleportLevelsValues.end()};
}

void DiaryComponent::BeforeSave() {
    // The lists are replaced as a whole, so an entry put straight into a list, and not into the
    // set, is lost here.
    Model& model = Data();
    model.CollectedLevelsValues = {model.CollectedLevels.begin(), model.CollectedLevels.end()};
    model.CollectedTeleportLevelsValues = {model.TeleportLevelsCollected.begin(), model.TeleportLevelsCollected.end()};
}

void DiaryComponent::GameStart() {
    // The scan for records starts over at level 1, so the list is rebuilt for this profile.
    _recordLevels.clear();
    _nextMainChainLevelToCheck = 1;
    FirstStart();
}

/// Goals that past progress already reached are passed over without reward.
void DiaryComponent::FirstStart() {
    if (!Config() || !Goals()) {
        return;
    }
    CheckRecordLevels();
    Model::GoalsData& goals = Data().Goals;
    // A level of -1 marks goals that were not set up yet. Later starts stop here and keep their
    // points and index.
    if (goals.Level != -1) {
        return;
    }
    goals.Level = 0;
    CountPassedLevels();
    // Spends the points goal by goal. With 12 points and goals of 5, 5 and 10 levels, two goals
    // are passed and 2 points stay towards the third. The check for fewer than one level matters
    // because the goals repeat: a goal that costs nothing would keep the loop running forever.
    while (goals.Points > 0) {
        const OrderBoardConfig::DiaryGoal* goal = GetCurrentGoal();
        if (!goal || goal->Levels < 1 || goals.Points < goal->Levels) {
            return;
        }
        goals.Points -= goal->Levels;
        goals.Index += 1;
    }
}

// --- Pages -------------------------------------------------------------------------------------------------------

void DiaryComponent::CheckRecordLevels() {
    // Looks at each passed level once and remembers where it stopped; the current level is not
    // passed yet and waits. The goals config has to be present by then, because HasLevelRecord
    // answers false without it and the level is not looked at again until GameStart.
    const int current = CampaignLevel();
    while (_nextMainChainLevelToCheck < current) {
        if (HasLevelRecord(_nextMainChainLevelToCheck)) {
            _recordLevels.push_back(_nextMainChainLevelToCheck);
        }
        _nextMainChainLevelToCheck += 1;
    }
}

bool DiaryComponent::HasLevelRecord(int level) const {
    if (!Goals() || !MainLevelGenerator().IsBossOrLoreLevel(level)) {
        return false;
    }
    const OrderBoardConfig::LoreTask* task = OrderBoard().GetLoreTask(level);
    return task && task->DiaryRecord && task->DiaryRecord->IsValid();
}

// The pointer leads into the config and is good only as long as that is. An index beyond the
// preset levels gives null, so a won level without a preset has no record.
const DiaryRecordData* DiaryComponent::TeleportRecord(int index) const {
    const Ref<TeleportConfig>& config = Teleport().Config();
    if (!config || index < 0 || index >= static_cast<int>(config->PresetLevels.size())) {
        return nullptr;
    }
    const std::optional<DiaryRecordData>& record = config->PresetLevels[static_cast<size_t>(index)].DiaryRecord;
    return record && record->IsValid() ? &*record : nullptr;
}

std::vector<DiaryComponent::DiaryRecord> DiaryComponent::GetUnlockedRecords() {
    std::vector<DiaryRecord> records;
    if (Teleport().IsUnlocked()) {
        const std::vector<int>& won = Teleport().CompleteLevel();
        // The position in the list is the teleport level; the value there serves as the record's
        // place among the campaign levels.
        for (int index = 0; index < static_cast<int>(won.size()); ++index) {
            if (const DiaryRecordData* data = TeleportRecord(index)) {
                records.push_back({.Level = won[static_cast<size_t>(index)],
                                   .TeleportLevel = index,
                                   .Type = DiaryRecordType::TeleportLevel,
                                   .Data = *data});
            }
        }
    }
    CheckRecordLevels();
    for (const int level : _recordLevels) {
        const OrderBoardConfig::LoreTask* task = OrderBoard().GetLoreTask(level);
        // The task needs no null check here, as HasLevelRecord tested it before the level entered
        // the list.
        records.push_back({.Level = level, .Type = DiaryRecordType::MainChain, .Data = *task->DiaryRecord});
    }
    // Mixes both kinds by level: teleport wins at 12 and 30 with campaign records at 10 and 20
    // come out as 10, 12, 20, 30. On a tie the teleport record comes first, having been added
    // first.
    std::ranges::stable_sort(records, {}, &DiaryRecord::Level);
    return records;
}

bool DiaryComponent::IsRecordCollected(const DiaryRecord& record) const {
    switch (record.Type) {
    case DiaryRecordType::MainChain:
        return IsLevelRecordCollected(record.Level);
    case DiaryRecordType::TeleportLevel:
        // Teleport records are identified by their index, not by the level they are sorted under.
        return IsTeleportRecordCollected(record.TeleportLevel);
    }
    throw std::out_of_range("Unknown diary record type");
}

bool DiaryComponent::IsLevelRecordCollected(int level) const {
    return Data().CollectedLevels.contains(level);
}

bool DiaryComponent::IsTeleportRecordCollected(int index) const {
    return Data().TeleportLevelsCollected.contains(index);
}

// The reward is given on each call, so the caller has to ask IsRecordCollected first. Config has
// to be set as well.
Ref<ReceivedRewards> DiaryComponent::CollectRecord(const DiaryRecord& record) {
    switch (record.Type) {
    case DiaryRecordType::MainChain:
        return CollectLevelRecord(record.Level);
    case DiaryRecordType::TeleportLevel:
        return CollectTeleportRecord(record.TeleportLevel);
    }
    throw std::out_of_range("Unknown diary record type");
}

Ref<ReceivedRewards> DiaryComponent::CollectLevelRecord(int level) {
    Data().CollectedLevels.insert(level);
    return Resources().CollectRewards(Config()->Reward, Source);
}

Ref<ReceivedRewards> DiaryComponent::CollectTeleportRecord(int index) {
    Data().TeleportLevelsCollected.insert(index);
    return Resources().CollectRewards(Config()->Reward, Source);
}

bool DiaryComponent::HasNotCollectedRecords() {
    // A finished goal waiting for its reward counts too, even with all records collected.
    if (IsGoalCompleted()) {
        return true;
    }
    const std::vector<int>& won = Teleport().CompleteLevel();
    for (int index = 0; index < static_cast<int>(won.size()); ++index) {
        if (TeleportRecord(index) && !IsTeleportRecordCollected(index)) {
            return true;
        }
    }
    CheckRecordLevels();
    return std::ranges::any_of(_recordLevels, [this](int level) { return !IsLevelRecordCollected(level); });
}

// --- Goals -------------------------------------------------------------------------------------------------------

bool DiaryComponent::IsGoalCompleted() {
    // Counting first brings in the levels passed since the last call.
    CountPassedLevels();
    const OrderBoardConfig::DiaryGoal* goal = GetCurrentGoal();
    return goal && Data().Goals.Points >= goal->Levels;
}

/// Each passed level counts once; a campaign level set lower takes the count down with it.
void DiaryComponent::CountPassedLevels() {
    Model::GoalsData& goals = Data().Goals;
    const int current = CampaignLevel();
    // From a stored level of 5 and a campaign level of 8, levels 5, 6 and 7 are checked and 8 is
    // stored, so a second call adds nothing. A stored value below 1 starts at level 1.
    for (int level = std::max(goals.Level, 1); level < current; ++level) {
        if (MainLevelGenerator().IsBossOrLoreLevel(level)) {
            goals.Points += 1;
        }
    }
    goals.Level = current;
}

// The starting goals are gone through once, then the regular goals repeat without end. Null means
// that there is no config, or that the starting goals are used up and no regular ones exist.
const OrderBoardConfig::DiaryGoal* DiaryComponent::GetCurrentGoal() const {
    const OrderBoardConfig* config = Goals();
    if (!config) {
        return nullptr;
    }
    const int index = Data().Goals.Index;
    const int starts = static_cast<int>(config->DiaryGoalsStart.size());
    if (index >= 0 && index < starts) {
        return &config->DiaryGoalsStart[static_cast<size_t>(index)];
    }
    const int count = static_cast<int>(config->DiaryGoals.size());
    if (count == 0) {
        return nullptr;
    }
    // With 3 starting and 4 regular goals, index 9 gives 6 % 4 = 2. Adding count before the second
    // remainder keeps a negative index in range, as % keeps the sign in C++.
    const int wrapped = (((index - starts) % count) + count) % count;
    return &config->DiaryGoals[static_cast<size_t>(wrapped)];
}

// Reads the points as last counted; IsGoalCompleted is what brings them up to date.
float DiaryComponent::GetCurrentGoalProgress() const {
    const OrderBoardConfig::DiaryGoal* goal = GetCurrentGoal();
    if (!goal || goal->Levels < 1) {
        return 0.0f;
    }
    return std::clamp(static_cast<float>(Data().Goals.Points) / static_cast<float>(goal->Levels), 0.0f, 1.0f);
}

std::string DiaryComponent::GetCurrentGoalProgressText() const {
    const OrderBoardConfig::DiaryGoal* goal = GetCurrentGoal();
    // Not clamped, unlike the progress value: 7 points for a goal of 5 read "7/5".
    return Format("{0}/{1}", Data().Goals.Points, goal ? goal->Levels : 0);
}

Ref<ReceivedRewards> DiaryComponent::CollectGoalReward() {
    if (!IsGoalCompleted()) {
        return nullptr;
    }
    // IsGoalCompleted has just proved that there is a goal. The reference points into the config,
    // so it still names the finished goal after the index moves on.
    const OrderBoardConfig::DiaryGoal& goal = *GetCurrentGoal();
    // Surplus points carry over: 7 points for a goal of 5 leave 2 for the next. One call pays out
    // one goal.
    Data().Goals.Points -= goal.Levels;
    Data().Goals.Index += 1;
    return Resources().CollectRewards(goal.Reward, GoalSource);
}

int DiaryComponent::CountCompletedLoreLevelsUpTo(int endLevel) const {
    const int current = CampaignLevel();
    int count = 0;
    // endLevel itself is included, the current campaign level is not: at campaign level 10, an
    // endLevel of 10 counts levels 1 to 9.
    for (int level = 1; level <= endLevel && level < current; ++level) {
        if (MainLevelGenerator().IsBossOrLoreLevel(level)) {
            count += 1;
        }
    }
    return count;
}

int DiaryComponent::CampaignLevel() const {
    return MainChain().Level();
}

const OrderBoardConfig* DiaryComponent::Goals() const {
    return OrderBoard().Config().Get();
}

bool NotificationConditions::DiaryNotification::IsMet() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    // The order matters: profile and config are tested before the query that uses them.
    return profile && profile->Diary().Config() && profile->Diary().HasNotCollectedRecords();
}

}

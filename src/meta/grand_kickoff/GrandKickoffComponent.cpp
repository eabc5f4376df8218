/*
 * Keeps one event's state from start to end: Activate draws the achievements, their progress is
 * written out by BeforeSave and rebuilt by Load, and collected points open milestone chests. The
 * achievement list and the saved Order run in parallel, entry for entry, and CollectedPositions
 * refers to the same positions, so whatever adds or drops an achievement must keep them aligned.
 * Time and reward queries go through ActiveConfig, which is null when no event runs.
 */
#include "meta/grand_kickoff/GrandKickoffComponent.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/analytics/Analytics.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/profile/TimeComponent.h"
#include "meta/quests/AchievementConfig.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/rewards/IReward.h"
#include "meta/rewards/ReceivedRewards.h"
#include "meta/rewards/resources/ResourcesComponent.h"

#include <algorithm>
#include <numeric>

namespace game {

DESCRIBE(GrandKickoffComponent::Model, ProfileComponentWithData::IData) {
    FIELD(ActiveIdx);
    FIELD(Timestamp);
    FIELD(CollectedPoints);
    FIELD(CollectedMilestonesCount);
    FIELD(Data);
    FIELD(Order).Optional();
    FIELD(CollectedPositions).Optional();
}

PROFILE_COMPONENT_WITH_MODEL(GrandKickoff, GrandKickoffComponent, "GrandKickoff");

// --- Lifecycle ---------------------------------------------------------------------------------------------------

void GrandKickoffComponent::Load() {
    _achievementList.clear();
    const GrandKickoffSingleConfig* config = ActiveConfig();
    if (!config) {
        return;
    }
    if (!Data().Order.empty()) {
        LoadInDrawOrder(*config);
        return;
    }
    // An older record kept no draw order: the pool's order, each configuration once.
    _achievementList = Data().Data.LoadAchievements(Profile(), PoolConfigs(*config), false);
    // Order is empty here, so one push for each achievement aligns it with the list, and once
    // saved, the next load takes the draw-order path. Configurations are matched by address.
    for (const Ref<Achievement>& achievement : _achievementList) {
        const auto found = std::ranges::find(
            config->AchievementsPool, achievement->Config.Get(),
            [](const Ref<AchievementConfig>& entry) -> const IAchievementConfig* { return entry.Get(); });
        Data().Order.push_back(static_cast<int32_t>(found - config->AchievementsPool.begin()));
    }
}

/// Each position takes its drawn configuration back, with the next saved progress of that id in list order.
void GrandKickoffComponent::LoadInDrawOrder(const GrandKickoffSingleConfig& config) {
    AchievementsComponent& engine = Achievements();
    const AchievementsSerialized& saved = Data().Data;
    // Marks saved progress already handed out, because a repeated draw shares its id. With Order
    // {2, 2} and saved values 3 and 5 for that id, position 0 takes 3 and position 1 skips the
    // used slot and takes 5.
    std::vector<bool> used(saved.Active.size(), false);
    const int32_t poolSize = static_cast<int32_t>(config.AchievementsPool.size());
    std::vector<int32_t> kept;
    for (int32_t position = 0; position < static_cast<int32_t>(Data().Order.size()); ++position) {
        const int32_t poolIndex = Data().Order[static_cast<size_t>(position)];
        if (poolIndex < 0 || poolIndex >= poolSize) {
            // The position still advances past a dropped draw, since CollectedPositions uses the
            // numbering of the saved record.
            continue;  // The pool shrank under the record: the draw is dropped.
        }
        const Ref<IAchievementConfig> entry = config.AchievementsPool[static_cast<size_t>(poolIndex)];
        kept.push_back(poolIndex);
        if (std::ranges::find(Data().CollectedPositions, position) != Data().CollectedPositions.end()) {
            // A collected achievement needs no saved progress: it is rebuilt as full, with its
            // value equal to its required amount.
            const float amount = entry->RequiredAmount();
            _achievementList.push_back(engine.CreateAchievement(entry, amount, amount, true, false));
            continue;
        }
        size_t slot = 0;
        while (slot < saved.Active.size() && (used[slot] || saved.Active[slot] != entry->Id())) {
            slot += 1;
        }
        if (slot == saved.Active.size()) {
            // No saved progress is left for this id, so the achievement starts from 0 with its
            // configured amount.
            _achievementList.push_back(
                engine.CreateAchievement(entry, 0.0f, AchievementsComponent::ConfiguredAmount, false, true));
            continue;
        }
        used[slot] = true;
        // Values and Required may be shorter than Active; a number that is absent reads as 0.
        const float value = slot < saved.Values.size() ? saved.Values[slot] : 0.0f;
        const float required = slot < saved.Required.size() ? saved.Required[slot] : 0.0f;
        _achievementList.push_back(engine.CreateAchievement(entry, value, required, false, false));
    }
    // Replaced only after the loop, which still reads the old order. With a pool of 3, Order {0,
    // 5, 1} becomes {0, 1}, matching the two achievements in the list.
    Data().Order = kept;
}

void GrandKickoffComponent::BeforeSave() {
    Data().Data.Save(_achievementList, true);
    // Rebuilt from the list at every save, so the positions follow the list as it stands now,
    // including any draws dropped on load.
    Data().CollectedPositions.clear();
    for (int32_t position = 0; position < static_cast<int32_t>(_achievementList.size()); ++position) {
        if (_achievementList[static_cast<size_t>(position)]->IsCollected) {
            Data().CollectedPositions.push_back(position);
        }
    }
}

// --- Start and end -----------------------------------------------------------------------------------------------

void GrandKickoffComponent::Activate(int32_t eventIndex) {
    if (!Config() || eventIndex < 0 || eventIndex >= static_cast<int32_t>(Config()->Events.size())) {
        return;
    }
    // The old achievements leave the bus with the list; the bus holds none it was not given by an owner.
    Reset();
    _achievementList.clear();
    // The index must be set before the next line, because ActiveConfig looks the event up by it
    // and returns null for -1.
    Data().ActiveIdx = eventIndex;
    // The start is tied to the configured hour, not to the moment of activation, so event days
    // change at that hour.
    Data().Timestamp = TimeComponent::ToHourInDay(ActiveConfig()->StartHour, true);
    GenerateAchievements();
}

void GrandKickoffComponent::Deactivate() {
    // Only the index is cleared; points, achievements and the start time stay until the next
    // Activate. From here on ActiveConfig returns null.
    Data().ActiveIdx = -1;
}

/// Draws GenerateCount achievements from the pool, shuffled when asked; the pool repeats when it is short.
void GrandKickoffComponent::GenerateAchievements() {
    const GrandKickoffSingleConfig& config = *ActiveConfig();
    const int32_t poolSize = static_cast<int32_t>(config.AchievementsPool.size());
    // An empty pool would make the modulo below divide by zero.
    if (poolSize == 0) {
        return;
    }
    std::vector<int32_t> order(static_cast<size_t>(poolSize));
    std::iota(order.begin(), order.end(), 0);
    if (config.Shuffle) {
        CollectionExtensions::Shuffle(order);
    }
    // The pool is shuffled once, so repeats follow the same sequence: order {2, 0, 1} with a
    // GenerateCount of 7 draws 2, 0, 1, 2, 0, 1, 2.
    for (int32_t index = static_cast<int32_t>(_achievementList.size()); index < config.GenerateCount; ++index) {
        const int32_t poolIndex = order[static_cast<size_t>(index % poolSize)];
        const Ref<IAchievementConfig> entry = config.AchievementsPool[static_cast<size_t>(poolIndex)];
        _achievementList.push_back(
            Achievements().CreateAchievement(entry, 0.0f, AchievementsComponent::ConfiguredAmount, false, true));
        Data().Order.push_back(poolIndex);
    }
}

// --- Time --------------------------------------------------------------------------------------------------------

bool GrandKickoffComponent::Available() const {
    // With a start at 1000 and a duration of 100, the event is still available at 1100, where 0
    // seconds remain, and no longer at 1101.
    return IsActive() && RemainTime() >= 0;
}

const GrandKickoffSingleConfig* GrandKickoffComponent::ActiveConfig() const {
    const int32_t index = Data().ActiveIdx;
    if (!Config() || index < 0 || index >= static_cast<int32_t>(Config()->Events.size())) {
        return nullptr;
    }
    return Config()->Events[static_cast<size_t>(index)].Config.Get();
}

int32_t GrandKickoffComponent::ActiveTime() const {
    return TimeComponent::Timestamp() - Data().Timestamp;
}

int32_t GrandKickoffComponent::RemainTime() const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    return (config ? config->Duration() : 0) - ActiveTime();
}

int32_t GrandKickoffComponent::EndTimestamp() const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    return Data().Timestamp + (config ? config->Duration() : 0);
}

int32_t GrandKickoffComponent::CurrentDay() const {
    // Whole days elapsed, plus one: the last second of the first day gives 1 and the next second
    // gives 2. DayRange counts days from 0, so the two numberings differ by one.
    return ActiveTime() / GrandKickoffSingleConfig::SecondsInDay + 1;
}

int32_t GrandKickoffComponent::RewardDay() const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    return std::min(CurrentDay(), config ? config->RewardDays() : 0);
}

int32_t GrandKickoffComponent::TotalRequiredPoints() const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    if (!config || config->Milestones.empty()) {
        return 0;
    }
    // The last milestone is also the highest, because the configuration check requires ascending
    // points.
    return config->Milestones.back().RequiredPoints;
}

std::pair<int32_t, int32_t> GrandKickoffComponent::DayRange(int32_t day) const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    if (!config) {
        return {0, 0};
    }
    const int32_t size = static_cast<int32_t>(_achievementList.size());
    // GetCount is cumulative, so neighbouring days share a border. With CountByDays {3, 2} and a
    // list of 4, day 0 is [0, 3), day 1 is [3, 4) after clipping, and day 2 is the empty [4, 4).
    return {std::min(config->GetCount(day - 1), size), std::min(config->GetCount(day), size)};
}

// --- Rewards -----------------------------------------------------------------------------------------------------

void GrandKickoffComponent::AddPoints(int32_t points) {
    Data().CollectedPoints += points;
}

const std::vector<Ref<IReward>>& GrandKickoffComponent::RewardsOf(const Achievement& achievement) const {
    // The achievement's own rewards win over the event's common ones. The result refers to the
    // configuration's vector and is not a copy.
    const std::vector<Ref<IReward>>& own = achievement.Config->Rewards();
    const GrandKickoffSingleConfig* config = ActiveConfig();
    if (!own.empty() || !config) {
        return own;
    }
    return config->AchievementRewards;
}

Ref<ReceivedRewards> GrandKickoffComponent::CollectReward(Achievement& achievement) {
    const std::vector<Ref<IReward>>& rewards = RewardsOf(achievement);
    // Marked before the grant, so code that runs during it already sees the achievement as taken.
    // Completion is not tested here; callers choose an achievement that is waiting.
    achievement.IsCollected = true;
    return Resources().CollectRewards(rewards, Source, true);
}

bool GrandKickoffComponent::HasChestsToCollect() const {
    const GrandKickoffSingleConfig* config = ActiveConfig();
    // The collected count doubles as the index of the next chest. Testing that one is enough,
    // since later milestones need at least as many points.
    const int32_t next = Data().CollectedMilestonesCount;
    if (!config || next < 0 || next >= static_cast<int32_t>(config->Milestones.size())) {
        return false;
    }
    return Data().CollectedPoints >= config->Milestones[static_cast<size_t>(next)].RequiredPoints;
}

Ref<ReceivedRewards> GrandKickoffComponent::CollectChest() {
    if (!HasChestsToCollect()) {
        return nullptr;
    }
    const std::vector<GrandKickoffSingleConfig::Milestone>& milestones = ActiveConfig()->Milestones;
    std::vector<Ref<IReward>> rewards;
    // With 120 points, milestones at 50, 100 and 200 and none collected, the loop takes chests 0
    // and 1, stops at 200 and leaves the count at 2.
    int32_t index = Data().CollectedMilestonesCount;
    while (index < static_cast<int32_t>(milestones.size()) &&
           Data().CollectedPoints >= milestones[static_cast<size_t>(index)].RequiredPoints) {
        const std::vector<Ref<IReward>>& chest = milestones[static_cast<size_t>(index)].Rewards;
        rewards.insert(rewards.end(), chest.begin(), chest.end());
        Analytics::SendEvent("KickOffRewardCollected",
                             Json::MakeObject({{"showID", Data().ActiveIdx}, {"Number", index + 1}}));
        index += 1;
    }
    // The count is stored before the single combined grant, so these chests already read as
    // collected while it runs.
    Data().CollectedMilestonesCount = index;
    return Resources().CollectRewards(rewards, Source, true);
}

bool GrandKickoffComponent::HasAchievementsToCollect(int32_t day) const {
    const auto waiting = [](const Ref<Achievement>& achievement) {
        return achievement->IsCompleted() && !achievement->IsCollected;
    };
    if (day == -1) {
        return std::ranges::any_of(_achievementList, waiting);
    }
    // A day past the end of the list gives an empty range and so the answer false.
    const auto [first, end] = DayRange(day);
    for (int32_t position = first; position < end; ++position) {
        if (waiting(_achievementList[static_cast<size_t>(position)])) {
            return true;
        }
    }
    return false;
}

bool GrandKickoffComponent::HasAnythingToCollect(int32_t day) const {
    // The day narrows only the achievements; a waiting chest counts whatever day is asked about.
    return HasChestsToCollect() || HasAchievementsToCollect(day);
}

std::vector<Ref<IAchievementConfig>> GrandKickoffComponent::PoolConfigs(const GrandKickoffSingleConfig& config) const {
    return {config.AchievementsPool.begin(), config.AchievementsPool.end()};
}

}

/*
 * Passes each reported event to the live achievements, grouped so that equal types are asked once
 * per report. ProcessData takes the change from a group's type, applies it to the group's members,
 * drops those that are done and finally hands the record to the cascade. CreateAchievement is the
 * way into a group; reaching the goal or Remove is the way out, while the groups themselves stay.
 */
#include "meta/quests/achievements/AchievementsComponent.h"

#include "meta/events/cascade/CascadeComponent.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/IAchievementConfig.h"
#include "meta/quests/achievements/IAchievementData.h"
#include "meta/quests/achievements/IAchievementType.h"
#include "meta/rewards/resources/ResourcesComponent.h"
#include "meta/server_client/social/PlayGamesStats.h"

#include <algorithm>

namespace game {

PROFILE_COMPONENT(Achievements, AchievementsComponent);

namespace {

constexpr const char* RewardSource = "Achievements";

/// The value after one change under the type's rule.
float Applied(AchievementValueChange rule, float value, float change, float product) {
    // With a value of 4, a change of 2 and a count of 3, Add and AddOrReset give 4 + 2 x 3 = 10,
    // Set gives 2 and Max keeps 4.
    switch (rule) {
    case AchievementValueChange::Add:
        return value + product;
    case AchievementValueChange::Set:
        return change;
    case AchievementValueChange::Max:
        return value > change ? value : change;
    case AchievementValueChange::AddOrReset:
        return change < 0.0f ? 0.0f : value + product;
    }
    return value;
}

template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const T& item) {
    const auto found =
        std::find_if(list.begin(), list.end(), [&](const Ref<T>& entry) { return entry.Get() == &item; });
    if (found != list.end()) {
        list.erase(found);
    }
}

}

void AchievementsComponent::ProcessData(const IAchievementData& record, int count) {
    PlayGamesStats::Report(&record, count);
    // By index: a grant inside a report may create achievements, and so groups.
    for (size_t index = 0; index < _types.size(); ++index) {
        const float change = _types[index].Type->GetChange(record);
        // Zero means that the type does not react, so a Set type cannot bring a value down to 0
        // this way.
        if (change == 0.0f) {
            continue;
        }
        ApplyToGroup(_types[index], change, count);
        RemoveDone(_types[index]);
    }
    Profile().Cascade().ProcessAchievement(record, count);
}

void AchievementsComponent::ApplyToGroup(GroupByType& group, float change, int count) {
    const AchievementValueChange rule = group.Type->Change();
    const float product = change * static_cast<float>(count);
    for (const Ref<Achievement>& achievement : group.Achievements) {
        achievement->Value = Applied(rule, achievement->Value, change, product);
        // Erasing here would invalidate the loop's iterators, so finished achievements are only
        // noted and RemoveDone takes them out.
        if (achievement->IsCollected || achievement->Value >= achievement->RequiredAmount) {
            _tempPlayerAchievementToRemove.push_back(achievement);
        }
    }
}

void AchievementsComponent::RemoveDone(GroupByType& group) {
    if (_tempPlayerAchievementToRemove.empty()) {
        return;
    }
    for (const Ref<Achievement>& done : _tempPlayerAchievementToRemove) {
        RemoveFirst(group.Achievements, *done);
    }
    _tempPlayerAchievementToRemove.clear();
}

Ref<Achievement> AchievementsComponent::CreateAchievement(const Ref<IAchievementConfig>& config, float value,
                                                          float requiredAmount, bool completed, bool activate) {
    const Ref<IAchievementValue> computed = config->Required();
    float required = requiredAmount;
    // A stored amount counts only when the configuration computes its amount. With 50 stored and a
    // fixed 80 configured, the result is 80, so edited content reaches existing saves; a computed
    // amount keeps the stored 50.
    if (requiredAmount == ConfiguredAmount || !computed) {
        required = computed ? computed->Get(Profile()) : config->RequiredAmount();
    }
    auto achievement = New<Achievement>();
    achievement->Config = config;
    achievement->IsCollected = completed;
    // Setting the value to the amount makes a collected achievement's ProgressValue 1.
    achievement->Value = completed ? required : value;
    achievement->RequiredAmount = required;
    if (computed) {
        // Config, Value and RequiredAmount must be set by now, since GetFromValue is handed the
        // achievement.
        achievement->FromValue = computed->GetFromValue(Profile(), *achievement);
    }
    if (completed) {
        return achievement;
    }
    if (activate) {
        achievement->Activate(Profile());
    }
    if (!config->Type()) {
        return achievement;  // Counts nothing: content left it without a type.
    }
    // One already at its goal joins too: the goal is tested only when a change is applied.
    GroupFor(config->Type()).Achievements.push_back(achievement);
    return achievement;
}

AchievementsComponent::GroupByType& AchievementsComponent::GroupFor(const Ref<IAchievementType>& type) {
    for (GroupByType& group : _types) {
        if (group.Type->IsEqual(type.Get())) {
            return group;
        }
    }
    // Growing the vector invalidates references to groups, so callers must use the returned one
    // before another group is added.
    _types.push_back({.Type = type, .Achievements = {}});
    return _types.back();
}

void AchievementsComponent::Remove(const Achievement& achievement) {
    for (GroupByType& group : _types) {
        RemoveFirst(group.Achievements, achievement);
    }
}

// Neither checks nor sets IsCollected, so the owning feature must mark the achievement to keep a
// second call from granting again.
Ref<ReceivedRewards> AchievementsComponent::CollectPermanentAchievementReward(const Achievement& achievement) {
    const std::vector<Ref<IReward>>& rewards = achievement.Config->Rewards();
    if (rewards.empty()) {
        return nullptr;
    }
    return Resources().CollectRewards(rewards, RewardSource, true);
}

}

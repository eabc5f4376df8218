/*
 * Keeps the player's name and icon and decides which avatars and frames are open. Load() builds
 * the achievement list from the saved data and the config, the queries read it, and BeforeSave()
 * writes it back. An achievement passes from in progress to reached but unseen, which marks its
 * entry as new, and then to collected once MarkShowed() runs. Entries are addressed by their index
 * in the config's lists.
 */
#include "meta/avatars/AvatarComponent.h"

#include "engine/reflect/Describe.h"
#include "meta/quests/achievements/Achievement.h"
#include "meta/quests/achievements/AchievementsComponent.h"
#include "meta/quests/achievements/SocialAchievements.h"

#include <algorithm>

namespace game {

DESCRIBE(AvatarComponent::Model, ProfileComponentWithData::IData) {
    FIELD(Icon);
    FIELD(Name);
    FIELD(Achievements);
}

PROFILE_COMPONENT_WITH_MODEL(Avatar, AvatarComponent, "Avatar");

void AvatarComponent::Load() {
    if (!Config()) {
        return;
    }
    std::vector<Ref<IAchievementConfig>> conditions;
    // Copied one by one because a vector of derived references does not convert to a vector of
    // base references.
    for (const Ref<AchievementConfig>& condition : Config()->GetAchievements()) {
        conditions.push_back(condition);
    }
    _achievementList = Data().Achievements.LoadAchievements(Profile(), conditions, true);
    _hasAchievementList = true;
}

void AvatarComponent::BeforeSave() {
    // Without a config no list was built, and saving the empty one would replace the stored
    // progress.
    if (_hasAchievementList) {
        Data().Achievements.Save(_achievementList, false);
    }
}

// Counts towards the achievement on each call, even when the name stays the same.
void AvatarComponent::ChangeName(const std::string& name) {
    Data().Name = name;
    Achievements().ProcessData(Achievements::ChangeName(), 1);
}

void AvatarComponent::Change(int32_t icon) {
    // Compared before the assignment below; choosing the current icon again earns no progress.
    if (icon != Data().Icon) {
        Achievements().ProcessData(Achievements::ChangeIcon(), 1);
    }
    Data().Icon = icon;
}

// Null means no condition, no list or no match. IsUnlocked() reads that as open, IsNew() as not
// new.
const Achievement* AvatarComponent::FindAchievement(const AvatarsConfig::IconWithCondition& entry) const {
    if (!entry.Condition || !_hasAchievementList) {
        return nullptr;
    }
    for (const Ref<Achievement>& achievement : _achievementList) {
        if (achievement->Config->Id() == entry.Condition->Id()) {
            return achievement.Get();
        }
    }
    return nullptr;
}

const std::vector<AvatarsConfig::IconWithCondition>* AvatarComponent::Entries(bool isFrame) const {
    if (!Config()) {
        return nullptr;
    }
    return isFrame ? &Config()->Frames : &Config()->Avatars;
}

bool AvatarComponent::IsUnlocked(int32_t index, bool isFrame) const {
    const auto* entries = Entries(isFrame);
    // Indexes outside the list count as locked, so a stale one does no harm.
    if (entries == nullptr || index < 0 || index >= static_cast<int32_t>(entries->size())) {
        return false;
    }
    return IsUnlocked((*entries)[static_cast<size_t>(index)]);
}

bool AvatarComponent::IsUnlocked(const AvatarsConfig::IconWithCondition& entry) const {
    // Without a condition, or with no achievement list built, an entry is open.
    const Achievement* achievement = FindAchievement(entry);
    if (!achievement) {
        return true;
    }
    // A collected achievement keeps its entry open whatever its value. With 10 required, 9 is
    // locked, and 10 is open both before and after it was seen.
    return achievement->IsCollected || achievement->Value >= achievement->RequiredAmount;
}

bool AvatarComponent::IsNew(int32_t index, bool isFrame) const {
    const auto* entries = Entries(isFrame);
    if (entries == nullptr || index < 0 || index >= static_cast<int32_t>(entries->size())) {
        return false;
    }
    const Achievement* achievement = FindAchievement((*entries)[static_cast<size_t>(index)]);
    return achievement && IsReachedUnseen(*achievement);
}

bool AvatarComponent::IsReachedUnseen(const Achievement& achievement) {
    return achievement.Value >= achievement.RequiredAmount && !achievement.IsCollected;
}

// Covers avatars and frames alike, as both draw on one list; false while the list is empty.
bool AvatarComponent::IsNeedShowNotification() const {
    return std::ranges::any_of(_achievementList,
                               [](const Ref<Achievement>& achievement) { return IsReachedUnseen(*achievement); });
}

// Ends the "new" state of everything reached so far; achievements still in progress are left alone
// and can show up as new later.
void AvatarComponent::MarkShowed() {
    for (const Ref<Achievement>& achievement : _achievementList) {
        if (IsReachedUnseen(*achievement)) {
            achievement->IsCollected = true;
        }
    }
}

std::vector<int32_t> AvatarComponent::GetAvailableAvatars() const {
    std::vector<int32_t> available;
    if (!Config()) {
        return available;
    }
    const auto& forBots = Config()->UnlockedForBots;
    const int32_t count = static_cast<int32_t>(Config()->Avatars.size());
    for (int32_t index = 0; index < count; ++index) {
        // Avatars unlocked for bots are included even when the player has not earned them, so the
        // result is no measure of the player's own progress.
        const bool bots = std::find(forBots.begin(), forBots.end(), index) != forBots.end();
        if (bots || IsUnlocked(index, false)) {
            available.push_back(index);
        }
    }
    return available;
}

}

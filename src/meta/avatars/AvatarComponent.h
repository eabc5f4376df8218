#pragma once

#include "meta/avatars/AvatarsConfig.h"
#include "meta/profile/ProfileComponentBase.h"
#include "meta/quests/achievements/AchievementsSerialized.h"

#include <string>
#include <vector>

namespace game {

class Achievement;

/// The player's display name and combined avatar number, and which pictures and frames are unlocked. An entry with
/// an unlock condition is unlocked once its achievement is reached, and counts as new until the selection popup has
/// been opened once.
class AvatarComponent final : public ProfileComponentWithModel<AvatarComponent, AvatarsConfig> {
public:
    /// Saved under "Avatar".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int32_t Icon = -1;  ///< The combined number in use; -1: never chosen.
        std::string Name = "Player";
        AchievementsSerialized Achievements;
    };

    const std::string& Name() const { return Data().Name; }
    int32_t Icon() const { return Data().Icon; }

    void Load() override;
    void BeforeSave() override;

    /// Stores the name as given: the name popup has checked it.
    void ChangeName(const std::string& name);
    /// Stores another combined number.
    void Change(int32_t icon);

    /// Whether the picture or frame at the index is unlocked; false for an index outside the list.
    bool IsUnlocked(int32_t index, bool isFrame) const;
    bool IsUnlocked(const AvatarsConfig::IconWithCondition& entry) const;
    /// Whether the entry at the index was unlocked and has not been seen in the selection popup.
    bool IsNew(int32_t index, bool isFrame) const;
    /// Whether any unlock has not been seen yet.
    bool IsNeedShowNotification() const;
    /// Every unlock reached so far counts as seen.
    void MarkShowed();
    /// The picture indices, ascending, that bots may show: those for bots and those the player has unlocked.
    std::vector<int32_t> GetAvailableAvatars() const;

    /// One an entry with a condition, built on load; empty before.
    const std::vector<Ref<Achievement>>& AchievementList() const { return _achievementList; }

private:
    const std::vector<AvatarsConfig::IconWithCondition>* Entries(bool isFrame) const;
    /// The list's achievement of the entry's condition; none without a condition, a list or a match.
    const Achievement* FindAchievement(const AvatarsConfig::IconWithCondition& entry) const;
    static bool IsReachedUnseen(const Achievement& achievement);

    std::vector<Ref<Achievement>> _achievementList;
    bool _hasAchievementList = false;
};

}

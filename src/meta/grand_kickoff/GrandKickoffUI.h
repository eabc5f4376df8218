#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"

#include <cstdint>
#include <vector>

namespace game {

class ModalWindow;
class PointsAchievementsTab;
class PointsChests;
class TabBarUI;

/// The Grand Kickoff window: a tab for each day with that day's achievements, and the points bar with its chests.
class GrandKickoffUI final : public BehaviourWithPlayerProfile {
public:
    Handle<TabBarUI> Tabs;
    Handle<game::ModalWindow> ModalWindow;
    Handle<PointsAchievementsTab> DayTab;
    Handle<PointsChests> Chests;
    std::vector<Handle<SceneObject>> DaysNotifications;  ///< One a day tab; an entry may be empty.
    std::vector<Handle<SceneObject>> DaysCompletions;
    std::vector<Handle<SceneObject>> DaysLocks;
    int32_t SelectedIndex = 0;

    /// The open window, if any: the points counter of the fly effects moves its bar.
    static Handle<GrandKickoffUI> Open();

    void Init();
    void RefreshAll();
    bool OnSelect(int32_t index);
    void RefreshTabs();
    void RefreshChests(int32_t points);
    void Close();

private:
    void WhenCreated() override;
    void WhenStarted() override;
    void WhenDestroyed() override;

    bool IsDayComplete(int32_t day) const;
    void ShowDay(int32_t day);
    static void ShowIfPresent(const std::vector<Handle<SceneObject>>& objects, int32_t day, bool show);
};

}

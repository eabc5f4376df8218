/*
 * Runs the event window from the player's profile, which holds the state; the window itself keeps
 * just the selected day. On creation it registers itself as the open window, wires the callbacks
 * of its tabs, day list and chests, and draws itself; on start it picks the day to show. A claim
 * in the day list comes back as RefreshTabs, while a chest's refresh goes through RefreshAll,
 * which also redraws the points bar.
 */
#include "meta/grand_kickoff/GrandKickoffUI.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/grand_kickoff/PointsAchievementsTab.h"
#include "meta/grand_kickoff/PointsChests.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"
#include "presentation/widgets/ModalWindow.h"
#include "presentation/widgets/TabBarUI.h"

namespace game {

DESCRIBE(GrandKickoffUI, Component) {
    FIELD(Tabs);
    FIELD(ModalWindow);
    FIELD(DayTab);
    FIELD(Chests);
    FIELD(DaysNotifications);
    FIELD(DaysCompletions).Optional();
    FIELD(DaysLocks).Optional();
    METHOD(Close);
}

namespace {

// The one slot shared by all instances; it is empty until a window is created.
Handle<GrandKickoffUI>& OpenWindow() {
    static Handle<GrandKickoffUI> open;
    return open;
}

}

Handle<GrandKickoffUI> GrandKickoffUI::Open() {
    return OpenWindow();
}

void GrandKickoffUI::WhenCreated() {
    OpenWindow() = Handle<GrandKickoffUI>(this);
    Init();
    RefreshAll();
}

void GrandKickoffUI::WhenDestroyed() {
    // A newer window may have taken the slot already, so a window clears it just when it still
    // holds its own handle.
    if (OpenWindow().Get() == this) {
        OpenWindow() = {};
    }
}

void GrandKickoffUI::Init() {
    const Handle<GrandKickoffUI> self(this);
    // The callbacks hold a handle instead of a bare this, so one that fires after the window is
    // gone does nothing.
    Tabs->OnSelect = [self](int index) { return self && self->OnSelect(index); };
    DayTab->Init(
        [self] {
            if (self) {
                self->Close();
            }
        },
        [self] {
            if (self) {
                self->RefreshTabs();
            }
        });
    Chests->Init([self] {
        if (self) {
            self->RefreshAll();
        }
    });
}

/// Opens at the last day with something to collect, else at the current reward day.
void GrandKickoffUI::WhenStarted() {
    if (!HasProfile()) {
        return;
    }
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    // Reward days count from 1 here and tabs from 0, so reward day 3 selects tab 2.
    int32_t selected = event.RewardDay() - 1;
    for (int32_t day = static_cast<int32_t>(DaysNotifications.size()) - 1; day >= 0; --day) {
        if (event.HasAchievementsToCollect(day)) {
            selected = day;
            break;
        }
    }
    SelectedIndex = selected;
    Tabs->Select(selected, false);
}

bool GrandKickoffUI::OnSelect(int32_t index) {
    if (!HasProfile()) {
        return false;
    }
    SelectedIndex = index;
    ShowIfPresent(DaysNotifications, index, Profile().GrandKickoff().HasAchievementsToCollect(index));
    ShowDay(index);
    return true;
}

void GrandKickoffUI::RefreshTabs() {
    if (!HasProfile()) {
        return;
    }
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    // The size of DaysNotifications decides how many days are refreshed, so a day needs an entry
    // there, even an empty one, for its list and completion mark to update.
    for (int32_t day = 0; day < static_cast<int32_t>(DaysNotifications.size()); ++day) {
        ShowIfPresent(DaysNotifications, day, event.HasAchievementsToCollect(day));
        if (day == SelectedIndex) {
            ShowDay(day);
        }
        ShowIfPresent(DaysLocks, day, false);
        ShowIfPresent(DaysCompletions, day, IsDayComplete(day));
    }
}

void GrandKickoffUI::RefreshAll() {
    if (!HasProfile()) {
        return;
    }
    RefreshChests(Profile().GrandKickoff().CollectedPoints());
    RefreshTabs();
}

void GrandKickoffUI::RefreshChests(int32_t points) {
    Chests->SetTo(points);
}

void GrandKickoffUI::Close() {
    ModalWindow->Close();
}

/// A day without positions counts as complete.
bool GrandKickoffUI::IsDayComplete(int32_t day) const {
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    // The end is exclusive: a range of 5 to 8 checks positions 5, 6 and 7.
    const auto [first, end] = event.DayRange(day);
    for (int32_t position = first; position < end; ++position) {
        if (!event.GetAchievements()[static_cast<size_t>(position)]->IsCollected) {
            return false;
        }
    }
    return true;
}

void GrandKickoffUI::ShowDay(int32_t day) {
    const GrandKickoffComponent& event = Profile().GrandKickoff();
    const GrandKickoffSingleConfig* config = event.ActiveConfig();
    // With no running event, or for an index below the first day, the list is emptied so that no
    // old rows stay.
    if (!config || day < 0) {
        DayTab->Refresh({});
        return;
    }
    // GetCount is cumulative, so a day's share is the difference of two totals. With CountByDays
    // of 5 and 3, day 1 starts at position 5 and takes 8 - 5 = 3 achievements.
    const int32_t from = config->GetCount(day - 1);
    const int32_t count = config->GetCount(day) - from;
    DayTab->Refresh(CollectionExtensions::Slice(event.GetAchievements(), from, count));
}

void GrandKickoffUI::ShowIfPresent(const std::vector<Handle<SceneObject>>& objects, int32_t day, bool show) {
    // The mark lists may be shorter than the number of days or hold empty entries; such days are
    // skipped.
    if (day >= 0 && day < static_cast<int32_t>(objects.size()) && objects[static_cast<size_t>(day)]) {
        objects[static_cast<size_t>(day)]->SetActive(show);
    }
}

}

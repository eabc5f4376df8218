/*
 * Passes a day's achievements to the list together with the callbacks stored by Init, and keeps
 * the countdown text current while enabled. Init has to come before Refresh, or the rows get empty
 * callbacks.
 */
#include "meta/grand_kickoff/PointsAchievementsTab.h"

#include "engine/reflect/Describe.h"
#include "meta/grand_kickoff/GrandKickoffComponent.h"
#include "meta/grand_kickoff/PointsAchievementsList.h"
#include "meta/profile/PlayerProfile.h"
#include "presentation/localisation/ConvertToRemainTimeStringExtenstion.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

DESCRIBE(PointsAchievementsTab, Component) {
    FIELD(List);
    FIELD(TimeRemainText);
}

void PointsAchievementsTab::Init(Callback onClose, Callback onRefresh) {
    OnClose = std::move(onClose);
    OnRefresh = std::move(onRefresh);
}

void PointsAchievementsTab::Refresh(const std::vector<Ref<Achievement>>& achievements) {
    List->SetTo(achievements, OnClose, OnRefresh);
    // Updated at once, so a newly shown day does not wait for the next tick.
    RefreshTimeRemain();
}

/// The timer ticks once a second: the text shows no finer time.
void PointsAchievementsTab::WhenEnabled() {
    CallRepeating(0.0f, 1.0f, &PointsAchievementsTab::RefreshTimeRemain);
}

// Stops the timer that WhenEnabled started, so that enabling the tab again does not leave two
// running.
void PointsAchievementsTab::WhenDisabled() {
    CancelCall(&PointsAchievementsTab::RefreshTimeRemain);
}

void PointsAchievementsTab::RefreshTimeRemain() {
    if (!HasProfile() || !Profile().GrandKickoff().IsActive()) {
        TimeRemainText->GetSceneObject().SetActive(false);
        return;
    }
    TimeRemainText->GetSceneObject().SetActive(true);
    // A remaining time below zero is shown as 0.
    const int remain = std::max(Profile().GrandKickoff().RemainTime(), 0);
    TimeRemainText->SetText(ConvertToRemainTimeStringExtenstion::ConvertToRemainTimeString(remain));
}

}

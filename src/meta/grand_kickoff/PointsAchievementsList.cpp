/*
 * Filters and orders a day's achievements for the base list and hands each row the callbacks kept
 * from the last SetTo.
 */
#include "meta/grand_kickoff/PointsAchievementsList.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(PointsAchievementsList, Component) {
    FIELD(ViewTemplate);
    FIELD(Scroller);
    FIELD(ForceShowHidden).Optional();
}

void PointsAchievementsList::SetTo(const std::vector<Ref<Achievement>>& achievements, Callback onClose,
                                   Callback onRefresh) {
    // Stored before the base call, so that rows set up during it get the new callbacks.
    OnClose = std::move(onClose);
    OnRefresh = std::move(onRefresh);
    AbstractAchievementsList::SetTo(achievements);
}

namespace {

/// 0: ready to collect, 1: in progress, 2: collected.
int Group(const Achievement& achievement) {
    // Tested first, since a collected achievement can also report itself completed.
    if (achievement.IsCollected) {
        return 2;
    }
    return achievement.IsCompleted() ? 0 : 1;
}

}

std::vector<Ref<Achievement>> PointsAchievementsList::GetSorted(const std::vector<Ref<Achievement>>& achievements) {
    std::vector<Ref<Achievement>> sorted;
    for (const Ref<Achievement>& achievement : achievements) {
        if (ForceShowHidden || achievement->IsVisible()) {
            sorted.push_back(achievement);
        }
    }
    // The stable sort keeps the given order within a group: collected A, ready B, in progress C
    // and ready D become B, D, C, A.
    std::ranges::stable_sort(sorted, {}, [](const Ref<Achievement>& achievement) { return Group(*achievement); });
    return sorted;
}

void PointsAchievementsList::SetupView(PointsAchievementView& view, Achievement& achievement) {
    view.SetTo(Ref<Achievement>(&achievement), OnClose, OnRefresh);
}

}

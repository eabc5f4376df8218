/*
 * Compares the order board's live tasks with the values that the battle's stats hold from its
 * start, and fills pooled rows with the tasks that changed. ChangedTasks() picks them,
 * ShowsCascade() decides whether the cascade event gets a row too, and Init() sorts, trims and
 * draws. Progress is worked out here by difference alone, so the start values must be in the stats
 * before Init() runs.
 */
#include "meta/campaign/result/OrderBoardChangeUI.h"

#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "meta/campaign/main_chain/MainChainComponent.h"
#include "meta/campaign/result/CascadeChangeUI.h"
#include "meta/campaign/result/OrderBoardTaskChangeUI.h"
#include "meta/events/cascade/CascadeComponent.h"
#include "meta/orderboard/OrderBoardComponent.h"
#include "meta/orderboard/OrderBoardConfig.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/quests/achievements/Achievement.h"

#include <algorithm>

namespace game {

DESCRIBE(OrderBoardChangeUI, Component) {
    FIELD(OrderBoardChangeContainer);
    FIELD(TasksContainer);
    FIELD(CascadeChangeUI).Optional();
    FIELD(MaxTasksToShow).Optional();
    FIELD(MaxTasksToShowDC).Optional();
}

namespace {

using TaskChange = std::pair<Ref<Achievement>, BattleStats::OrderBoardTaskInfo>;

/// The tasks that moved in the battle, each with where it stood at the start; a task put in the slot during the
/// battle counts from its own start.
std::vector<TaskChange> ChangedTasks(PlayerProfile& profile, const BattleStats& stats) {
    std::vector<TaskChange> changes;
    OrderBoardComponent& board = profile.OrderBoard();
    // Below the unlock level, or with no configuration, the board adds no rows, though the cascade
    // row may still appear.
    if (!board.Config() || profile.MainChain().Level() < board.Config()->SlotsUnlockAtLevel) {
        return changes;
    }
    const std::vector<OrderBoardComponent::Slot>& slots = board.Slots();
    for (size_t index = 0; index < slots.size(); ++index) {
        const Ref<Achievement>& task = slots[index].Achievement;
        if (!task) {
            continue;
        }
        BattleStats::OrderBoardTaskInfo prev{slots[index].Id, task->FromValue};
        // Slots are matched by position and their ids must agree: a slot that held id 7 at the
        // start and holds id 8 now keeps the fallback, the new task's FromValue.
        if (index < stats.OrderBoardAtStart.size() && stats.OrderBoardAtStart[index].Id == slots[index].Id) {
            prev = stats.OrderBoardAtStart[index];
        }
        // A completed task is listed even when the battle added nothing to it.
        if (task->Value > prev.Value || task->IsCompleted()) {
            changes.emplace_back(task, prev);
        }
    }
    return changes;
}

}

void OrderBoardChangeUI::Init(const BattleStats& stats) {
    // Hidden first, so that the early returns for a lost battle, no profile or nothing to show
    // leave it hidden.
    OrderBoardChangeContainer->SetActive(false);
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || stats.Result != BattleStats::Results::Win) {
        return;
    }
    std::vector<TaskChange> changes = ChangedTasks(*profile, stats);
    const bool cascadeShown = CascadeChangeUI && ShowsCascade(stats);
    if (changes.empty() && !cascadeShown) {
        return;
    }
    OrderBoardChangeContainer->SetActive(true);
    // The stable sort brings completed tasks forward and keeps the slot order within both groups.
    std::stable_sort(changes.begin(), changes.end(), [](const TaskChange& a, const TaskChange& b) {
        return a.first->IsCompleted() && !b.first->IsCompleted();
    });
    const bool dailyCompetitions = Battle::Active && Battle::Active->Type() == BattleType::DailyCompetitions;
    // The cascade row takes one of the places: a limit of 4 leaves 3 for tasks.
    const int limit = (dailyCompetitions ? MaxTasksToShowDC : MaxTasksToShow) - (cascadeShown ? 1 : 0);
    if (!Tasks.Inited()) {
        Tasks.Init(Handle<Transform>(&TasksContainer->GetTransform()));
    }
    const int shown = std::min(static_cast<int>(changes.size()), std::max(limit, 0));
    for (int index = 0; index < shown; ++index) {
        Tasks.Get(index)->Init(*changes[index].first, changes[index].second);
    }
    // Turns off the pooled rows left over from an earlier, longer list.
    Tasks.DisableStartsWith(shown);
    if (!CascadeChangeUI) {
        return;
    }
    CascadeChangeUI->GetSceneObject().SetActive(cascadeShown);
    if (cascadeShown) {
        CascadeChangeUI->GetTransform().SetAsLastSibling();
        CascadeChangeUI->Init(stats.CascadeAtStart.first, stats.CascadeAtStart.second);
    }
}

bool OrderBoardChangeUI::ShowsCascade(const BattleStats& stats) {
    const CascadeComponent* cascade = CascadeComponent::Current();
    if (!cascade || !cascade->IsFeatureUnlocked() || !cascade->IsActive()) {
        return false;
    }
    if (cascade->HasNotCollectedStages()) {
        return true;
    }
    const auto [scoreAtStart, stageAtStart] = stats.CascadeAtStart;
    // The score is counted inside a stage, so going from 80 in stage 2 to 10 in stage 3 is a gain
    // that only the stage test catches. A negative start score rules the comparison out.
    return scoreAtStart >= 0 && (cascade->Score() > scoreAtStart || cascade->ActiveStage() > stageAtStart);
}

}

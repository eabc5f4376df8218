/*
 * Runs the goals of a wave in one shared runner, which Init creates when needed and fills afresh.
 * Each tick checks waiting and active goals, moves a changed one to the list of its new state and
 * then decides whether the wave is won or lost. The decision disables the runner and goes out
 * through the callback, and Init or Revive enables it again.
 */
#include "battle/behaviours/level/LevelGoals.h"

#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/GoalsPanelUI.h"
#include "battle/runtime/core/Battle.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

ON_RESET {
    LevelGoals::Instance = {};
}

DESCRIBE(LevelGoals, Component) {}

void LevelGoals::Init(const std::vector<Ref<GoalConfig>>& goals, Completion onCompleted) {
    if (!Instance) {
        Instance = SceneObject::Create("LevelGloals")->AddComponent<LevelGoals>();
    }
    Clear();
    Instance->OnCompleted = std::move(onCompleted);
    for (const Ref<GoalConfig>& config : goals) {
        // The new goal may already be active or completed. It still starts in this list, and a
        // later tick moves it to the right one.
        Instance->Goals.push_back(New<Goal>(config));
    }
    if (const Ref<GoalsPanelUI> panel = Battle::Active ? Battle::Active->Get<GoalsPanelUI>() : nullptr) {
        panel->Show(*Instance);
    }
    Instance->SetEnabled(true);
}

void LevelGoals::BattleTick() {
    if (!Instance || !Instance->IsEnabled()) {
        return;
    }
    LevelGoals& runner = *Instance;
    runner.MoveFirstChanged(runner.Goals);
    // Comes second, so a goal that has just become active can be checked again in the same tick.
    runner.MoveFirstChanged(runner.ActiveGoals);
    runner.EndWaveIfDecided();
}

void LevelGoals::Revive(const Ref<Goal>& goal) {
    if (!goal || !Instance) {
        return;
    }
    goal->Revive();
    // Only a goal that this run lists as failed returns to the active ones, so a goal from before
    // the last Init does not get in.
    if (std::erase(Instance->FailedGoals, goal) > 0) {
        Instance->ActiveGoals.push_back(goal);
    }
    Instance->SetEnabled(true);
}

void LevelGoals::Clear() {
    if (!Instance) {
        return;
    }
    Instance->Goals.clear();
    Instance->ActiveGoals.clear();
    Instance->CompletedGoals.clear();
    Instance->FailedGoals.clear();
}

void LevelGoals::MoveFirstChanged(std::vector<Ref<Goal>>& goals) {
    // By index, because a check runs scripts, and those may start the runner afresh.
    for (size_t index = 0; index < goals.size(); ++index) {
        // A counted reference of its own, which keeps the goal alive if its script calls Init and
        // so clears the list.
        const Ref<Goal> goal = goals[index];
        goal->CheckState();
        std::vector<Ref<Goal>>& destination = ListFor(*goal);
        if (&destination == &goals) {
            continue;
        }
        // Finds nothing if the check has restarted the runner, and the old goal then stays out of
        // the new lists.
        if (std::erase(goals, goal) > 0) {
            destination.push_back(goal);
        }
        return;
    }
}

std::vector<Ref<Goal>>& LevelGoals::ListFor(const Goal& goal) {
    switch (goal.State) {
    case Goal::States::Active:
        return ActiveGoals;
    case Goal::States::Completed:
        return CompletedGoals;
    case Goal::States::Failed:
        return FailedGoals;
    default:
        return Goals;
    }
}

void LevelGoals::EndWaveIfDecided() {
    const auto fatal = std::ranges::find_if(FailedGoals, [](const Ref<Goal>& goal) { return goal->Config->FailLevel; });
    const bool lost = fatal != FailedGoals.end();
    if (!lost && !AreMainGoalsFinished()) {
        return;
    }
    // Must come before the callback. If that calls Init for the next wave, disabling afterwards
    // would stop the new goals.
    SetEnabled(false);
    // A copy, as the callback may start the next wave and so replace itself.
    const Completion completion = OnCompleted;
    if (!completion) {
        return;
    }
    if (lost) {
        completion(false, *fatal);
    } else {
        completion(true, CompletedGoals.empty() ? nullptr : CompletedGoals.back());
    }
}

bool LevelGoals::AreMainGoalsFinished() const {
    // At least one goal must have ended, so a runner without goals does not report a win.
    if (!Goals.empty() || (CompletedGoals.empty() && FailedGoals.empty())) {
        return false;
    }
    return std::ranges::all_of(ActiveGoals, [](const Ref<Goal>& goal) { return goal->Config->SideGoal; });
}

}

/*
 * Keeps one line of text for each active goal. In each frame it removes the lines of goals that
 * have left the active list, adds at most one new line and writes all texts again, so that values
 * within the descriptions stay current. It registers itself with the battle, where LevelGoals
 * looks it up to show it.
 */
#include "battle/behaviours/level/GoalsPanelUI.h"

#include "battle/behaviours/level/Goal.h"
#include "battle/behaviours/level/LevelGoals.h"
#include "battle/runtime/core/Battle.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/ui/Label.h"

#include <algorithm>

namespace game {

DESCRIBE(GoalsPanelUI, Component) {
    FIELD(GoalTextRef);
}

void GoalsPanelUI::Show(game::LevelGoals& levelGoals) {
    LevelGoals = levelGoals;
    SetActive(true);
}

void GoalsPanelUI::WhenCreated() {
    // The label serves only as a model for the clones, which AddNextGoal switches on one by one.
    GoalTextRef->SetActive(false);
}

void GoalsPanelUI::WhenStarted() {
    if (Battle::Active) {
        Battle::Active->AddOrSet<GoalsPanelUI>(this);
    }
    // The first wave may have begun before the HUD started, and found no panel then.
    const Handle<game::LevelGoals> running = game::LevelGoals::Instance;
    if (running && running->IsEnabled()) {
        Show(*running);
    } else {
        SetActive(false);
    }
}

void GoalsPanelUI::EachFrame() {
    if (!LevelGoals || !Battle::Active) {
        return;
    }
    RemoveFinishedGoals();
    AddNextGoal();
    for (const GoalWithText& entry : Goals) {
        entry.Text->SetText(entry.Goal->GetDescription());
    }
}

void GoalsPanelUI::RemoveFinishedGoals() {
    const std::vector<Ref<Goal>>& active = LevelGoals->ActiveGoals;
    for (auto entry = Goals.begin(); entry != Goals.end();) {
        if (CollectionExtensions::Contains(active, entry->Goal)) {
            ++entry;
        } else {
            Destroy(entry->Text->GetSceneObject());
            entry = Goals.erase(entry);
        }
    }
}

void GoalsPanelUI::AddNextGoal() {
    for (const Ref<Goal>& goal : LevelGoals->ActiveGoals) {
        if (std::ranges::find(Goals, goal, &GoalWithText::Goal) == Goals.end()) {
            const Handle<Label> text = Instantiate(GoalTextRef, GoalTextRef->GetTransform().Parent());
            // A goal without a description still gets an entry, with its label hidden. Without
            // that entry it would be taken for a new goal in every frame.
            text->SetActive(!goal->Config->Description.empty());
            Goals.push_back({goal, text});
            // Stops after one, so three goals that start together appear over three frames.
            return;
        }
    }
}

}

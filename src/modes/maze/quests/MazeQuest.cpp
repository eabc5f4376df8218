/*
 * Moves one quest along its chain of objectives. The position lives in the maze component; this
 * object holds the config and an active objective built to match that position. Each step advances
 * the saved index first and rebuilds the objective after it. The saved record must therefore exist
 * before Initialize runs.
 */
#include "modes/maze/quests/MazeQuest.h"

#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

MazeQuest::MazeQuest(Ref<MazeQuestConfig> config) : Config(std::move(config)) {}

void MazeQuest::Initialize() {
    CreateActiveObjective();
}

int MazeQuest::QuestId() const {
    return Config->Id;
}

int MazeQuest::ActiveObjectiveIndex() const {
    return Maze::Component().GetQuestObjectiveIndex(QuestId());
}

int MazeQuest::ObjectivesCount() const {
    return static_cast<int>(Config->Objectives.size());
}

// With 3 objectives, indexes 0 to 2 are in progress, 3 is ready and 4 is completed.
bool MazeQuest::IsReadyToComplete() const {
    return ActiveObjectiveIndex() == ObjectivesCount();
}

bool MazeQuest::IsQuestCompleted() const {
    return ActiveObjectiveIndex() > ObjectivesCount();
}

bool MazeQuest::CompleteWithoutReturn() const {
    return Maze::Component().IsQuestCompleteWithoutReturn(QuestId());
}

void MazeQuest::CreateActiveObjective() {
    // Cleared first, so a finished chain or an empty config entry leaves no stale objective
    // behind.
    ActiveObjective = nullptr;
    if (IsReadyToComplete() || IsQuestCompleted()) {
        return;
    }
    const Ref<IMazeQuestObjectiveData>& data = Config->Objectives.at(ActiveObjectiveIndex());
    if (data) {
        ActiveObjective = data->Create(Config);
    }
}

bool MazeQuest::CheckActiveObjectiveCompleted() {
    if (IsReadyToComplete() || IsQuestCompleted()) {
        return false;
    }
    bool changed = false;
    // Loops because the next objective may be met already, such as an arena visited earlier; one
    // call can then go from index 0 to 2.
    while (ActiveObjective && ActiveObjective->IsCompleted()) {
        CompleteActiveObjective();
        changed = true;
        if (IsReadyToComplete() || IsQuestCompleted()) {
            return true;
        }
    }
    return changed;
}

void MazeQuest::CompleteActiveObjective() {
    if (IsReadyToComplete() || IsQuestCompleted()) {
        return;
    }
    Maze::Component().CompleteQuestObjective(QuestId());
    // Has to follow the index change, or the same objective would be built again.
    CreateActiveObjective();
}

void MazeQuest::CompleteQuest() {
    if (!IsReadyToComplete()) {
        return;
    }
    // Moves the index one past the count: with 3 objectives, from 3 to 4. Because of the guard
    // above, a second call does nothing.
    Maze::Component().CompleteQuestObjective(QuestId());
    CreateActiveObjective();
}

MazeObjectiveTarget MazeQuest::GetFocusTarget() const {
    if (ActiveObjective) {
        return ActiveObjective->GetTarget();
    }
    // Reached without an active objective, so the quest is ready, completed, or at an empty config
    // entry; only the first has a place to point at.
    if (IsReadyToComplete()) {
        const auto [arenaIndex, cell] = Maze::Component().GetQuestGiver(QuestId());
        return MazeObjectiveTarget::ByLocation(arenaIndex, cell);
    }
    return MazeObjectiveTarget::None();
}

}

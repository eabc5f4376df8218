// The maze's quest registry: the one place where the world's events reach its quests.

#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/quests/IMazeQuestObjectiveData.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/quests/MazeHeroQuests.h"
#include "modes/maze/quests/MazeKillAnchoredEnemiesObjective.h"
#include "modes/maze/quests/MazeKillEnemiesObjective.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/Maze.h"

namespace game {

// The constructor only subscribes to events, so the first check is made by hand.
void Maze::StartHeroQuests() {
    HeroQuests = New<MazeHeroQuests>();
    HeroQuests->Check();
}

void Maze::DisposeHeroQuests() {
    if (HeroQuests) {
        HeroQuests->Dispose();
    }
}

// Builds the running quest on top of its saved record and enters it in both the list and the
// lookup by id. An id without a config is ignored.
void Maze::CreateQuest(int questId) {
    if (!Component().HasQuestConfig(questId)) {
        return;
    }
    const Ref<MazeQuest> quest = New<MazeQuest>(Component().GetQuestConfig(questId));
    Quests.push_back(quest);
    QuestsById[questId] = quest;
    quest->Initialize();
}

bool Maze::HasQuest(int questId) const {
    return QuestsById.Contains(questId);
}

void Maze::StartQuest(int questId, int giverArenaIndex, Vector2Int giverCell, bool completeWithoutReturn) {
    if (HasQuest(questId)) {
        return;
    }
    // The record comes first: CreateQuest initializes the quest, which reads its objective index
    // from there.
    Component().StartQuest(questId, giverArenaIndex, giverCell, completeWithoutReturn);
    CreateQuest(questId);
    OnQuestsChanged.Raise();
    OnActiveObjectiveChanged.Raise();
    // Objectives that are already met are passed at once, so a quest may be taken and completed
    // within this call.
    CheckQuestObjectives();
}

bool Maze::IsQuestReadyToComplete(int questId) const {
    const Ref<MazeQuest>* quest = QuestsById.Find(questId);
    return quest && (*quest)->IsReadyToComplete();
}

void Maze::CompleteQuest(int questId) {
    // Also ensures that the lookup below finds a quest, since an unknown id is never ready.
    if (!IsQuestReadyToComplete(questId)) {
        return;
    }
    (*QuestsById.Find(questId))->CompleteQuest();
    OnQuestsChanged.Raise();
    OnActiveObjectiveChanged.Raise();
}

// Advances the quests past met objectives, closes those that need no return to a giver, then lets
// the hero take new ones.
void Maze::CheckQuestObjectives() {
    bool changed = false;
    // Loops over a copy, because a listener that starts a quest during the loop would grow Quests
    // and invalidate its iterators.
    const std::vector<Ref<MazeQuest>> quests = Quests;
    for (const Ref<MazeQuest>& quest : quests) {
        changed |= quest->CheckActiveObjectiveCompleted();
        if (quest->IsReadyToComplete() && quest->CompleteWithoutReturn()) {
            CompleteQuestWithoutReturn(quest);
            changed = true;
        }
    }
    if (changed) {
        OnQuestsChanged.Raise();
        OnActiveObjectiveChanged.Raise();
    }
    // Raised even when no quest moved.
    OnWorldChanged.Raise();
    if (HeroQuests) {
        // Comes last, as the progress above may have met a start condition. Taking a quest leads
        // back into this method, where the IsChecking flag stops a nested pass.
        HeroQuests->Check();
    }
}

// Updates counts and announces them, but does not move past an objective that is now met;
// CheckQuestObjectives does that.
void Maze::OnEnemyKilled() {
    bool changed = false;
    for (const Ref<MazeQuest>& quest : Quests) {
        if (quest->IsQuestCompleted()) {
            continue;
        }
        if (const auto* kill = dynamic_cast<const MazeKillEnemiesObjective*>(quest->ActiveObjective.Get())) {
            kill->IncrementProgress();
            changed = true;
        }
        // Its count comes from visited cells, so there is nothing to raise here, only a change to
        // announce.
        if (dynamic_cast<const MazeKillAnchoredEnemiesObjective*>(quest->ActiveObjective.Get())) {
            changed = true;
        }
    }
    if (changed) {
        OnQuestsChanged.Raise();
    }
}

void Maze::OnEntityCollected(MazeCollectEntityType entity) {
    // Counted before the event, so listeners that read an objective's text get the new number.
    Component().CollectEntity(entity);
    OnQuestsChanged.Raise();
}

// Completes the quest before raising the event, so listeners find it already closed. The giver's
// place is read from the saved record.
void Maze::CompleteQuestWithoutReturn(const Ref<MazeQuest>& quest) {
    quest->CompleteQuest();
    const auto [arenaIndex, cell] = Component().GetQuestGiver(quest->QuestId());
    Component().MarkStashRevealed(arenaIndex, cell);
    OnQuestCompletedWithoutReturn.Raise(quest->QuestId());
}

// Tests the objectives on temporary copies, without creating a record or a running quest. One
// empty entry, or one objective that is unmet or cannot be met beforehand, makes it false; a quest
// with no objectives gives true.
bool Maze::IsQuestCompletedBeforeTaken(const MazeQuestConfig& quest) {
    if (HasQuest(quest.Id)) {
        return false;
    }
    // Create takes a reference to a non-const config, so const is cast away for that call.
    const Ref<MazeQuestConfig> config(const_cast<MazeQuestConfig&>(quest));
    for (const Ref<IMazeQuestObjectiveData>& data : quest.Objectives) {
        if (!data) {
            return false;
        }
        const Ref<MazeAbstractQuestObjective> objective = data->Create(config);
        if (!objective->CanCompleteBeforeQuestTaken() || !objective->IsCompleted()) {
            return false;
        }
    }
    return true;
}

}

/*
 * Goes through the quests of the current arena group and starts those whose conditions hold,
 * without a giver. Checks run when the hero's interaction unlocks or the popups close, and Maze
 * also calls Check after its own objective checks. A quest with a spoken line ends the pass, so
 * the rest wait for a later check.
 */
#include "modes/maze/quests/MazeHeroQuests.h"

#include "meta/menu/UI.h"
#include "modes/maze/conditions/MazeConditionExtensions.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/state/MazeConfig.h"
#include "modes/maze/world/Maze.h"

namespace game {

MazeHeroQuests::MazeHeroQuests() {
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->InteractLocker.OnUnlock.Add(this, &MazeHeroQuests::Check);
    }
    UI::OnPopupsClosed.Add(this, &MazeHeroQuests::Check);
}

// The popup event is static and can outlive this object, so its handler has to be removed here.
void MazeHeroQuests::Dispose() {
    UI::OnPopupsClosed.Remove(this, &MazeHeroQuests::Check);
}

bool MazeHeroQuests::CanCheck() const {
    if (IsChecking || !Maze::Active || UI::PopupsCount() > 0) {
        return false;
    }
    // Without a hero there is no speech or lock to wait for, so the check may run.
    const Handle<MazeHero>& hero = Maze::Active->Hero;
    return !hero || (!hero->IsSpeechVisible() && !hero->InteractLocker.IsLocked());
}

void MazeHeroQuests::Check() {
    if (!CanCheck()) {
        return;
    }
    IsChecking = true;
    Maze& maze = *Maze::Active;
    const MazeConfig::ArenasGroup* group = Maze::Component().ArenasGroup();
    if (!group) {
        IsChecking = false;
        return;
    }
    for (const Ref<MazeQuestConfig>& quest : group->HeroQuests) {
        if (!quest || maze.HasQuest(quest->Id) || !MazeConditionExtensions::IsMetOrEmpty(quest->StartCondition)) {
            continue;
        }
        // A quest whose objectives are all met already is taken silently, unless its config asks
        // for the line anyway.
        const bool speak = !maze.IsQuestCompletedBeforeTaken(*quest) || quest->ShowSpeechIfCompletedBeforeTaken;
        if (speak && quest->HasHeroSpeech()) {
            if (maze.Hero) {
                maze.Hero->ShowSpeech(quest->GetHeroSpeech());
            }
            TakeQuest(*quest);
            // One line at a time: with a silent quest A, then B and C that speak, this pass takes
            // A and B and leaves C.
            break;
        }
        TakeQuest(*quest);
    }
    IsChecking = false;
}

void MazeHeroQuests::TakeQuest(const MazeQuestConfig& quest) {
    // Arena -1 stands for no giver. The last argument lets CheckQuestObjectives close the quest as
    // soon as its objectives are done.
    Maze::Active->StartQuest(quest.Id, -1, Vector2Int{0, 0}, true);
}

}

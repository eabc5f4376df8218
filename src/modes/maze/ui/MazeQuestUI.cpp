/*
 * Shows one quest in a list row and moves the camera to it on request. SetTo stores the quest and
 * picks its text; a click on the focus button later passes that stored quest to the active maze.
 */
#include "modes/maze/ui/MazeQuestUI.h"

#include "engine/reflect/Describe.h"
#include "modes/maze/quests/MazeAbstractQuestObjective.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/quests/MazeQuestConfig.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/Text.h"
#include "presentation/widgets/Button.h"

namespace game {

DESCRIBE(MazeQuestUI, Component) {
    FIELD(Description);
    FIELD(FocusButton);
    METHOD(OnFocusClicked);
}

void MazeQuestUI::WhenCreated() {
    FocusButton->onClick().Add(this, &MazeQuestUI::OnFocusClicked);
}

void MazeQuestUI::SetTo(const Ref<MazeQuest>& quest) {
    Quest = quest;
    // Asked first, so a quest ready to hand in shows that text even if it still has an active
    // objective.
    if (quest->IsReadyToComplete()) {
        Description->SetText(quest->Config->GetReadyToCompleteText());
    } else if (quest->ActiveObjective) {
        Description->SetText(quest->ActiveObjective->GetText());
    } else {
        // Rows are reused for other quests, so the text of the previous one has to be cleared.
        Description->SetText({});
    }
}

void MazeQuestUI::OnFocusClicked() {
    if (Maze::Active && Quest) {
        Maze::Active->FocusCameraOnQuest(Quest);
    }
}

}

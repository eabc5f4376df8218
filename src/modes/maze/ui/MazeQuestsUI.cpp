/*
 * Keeps a pool of row widgets in line with the active maze's quests. Creation collects the rows
 * already under ItemsParent, start subscribes to the maze's quest changes and draws once, and each
 * change redraws the whole list. Rows are hidden rather than destroyed, so the pool only grows
 * after creation.
 */
#include "modes/maze/ui/MazeQuestsUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/ui/MazeQuestUI.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeQuestsUI, Component) {
    FIELD(ItemsParent);
}

void MazeQuestsUI::WhenCreated() {
    QuestUis.clear();
    for (engine::Transform* child : ItemsParent->Children()) {
        if (const Handle<MazeQuestUI> row = child->GetSceneObject().GetComponent<MazeQuestUI>()) {
            QuestUis.push_back(row);
        }
    }
}

void MazeQuestsUI::WhenStarted() {
    if (Maze::Active) {
        Maze::Active->OnQuestsChanged.Add(this, &MazeQuestsUI::Refresh);
    }
    Refresh();
}

void MazeQuestsUI::WhenDestroyed() {
    if (Maze::Active) {
        Maze::Active->OnQuestsChanged.Remove(this, &MazeQuestsUI::Refresh);
    }
}

Handle<MazeQuestUI> MazeQuestsUI::RowAt(size_t index) {
    // Copies the first row until the index exists: with 1 row and index 2, two copies are added
    // and the third row is returned. An empty pool has nothing to copy, so the result is null.
    while (QuestUis.size() <= index && !QuestUis.empty()) {
        QuestUis.push_back(Instantiate(QuestUis.front(), ItemsParent));
    }
    return index < QuestUis.size() ? QuestUis[index] : nullptr;
}

void MazeQuestsUI::Refresh() {
    size_t shown = 0;
    if (Maze::Active) {
        for (const Ref<MazeQuest>& quest : Maze::Active->Quests) {
            if (!quest || quest->IsQuestCompleted()) {
                continue;
            }
            const Handle<MazeQuestUI> row = RowAt(shown);
            if (!row) {
                break;
            }
            row->GetSceneObject().SetActive(true);
            row->SetTo(quest);
            shown += 1;
        }
    }
    // Rows left over from a longer list are hidden: with 5 rows and 3 quests shown, rows 3 and 4
    // are switched off. Without an active maze, shown stays 0 and every row is hidden.
    for (size_t i = shown; i < QuestUis.size(); ++i) {
        QuestUis[i]->GetSceneObject().SetActive(false);
    }
}

}

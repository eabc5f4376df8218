/*
 * Blocks a cell and shows its barrier views until Open marks the cell visited; later loads read
 * that flag and start open.
 */
#include "modes/maze/arena_objects/MazeObjectQuestLock.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(MazeObjectQuestLock, MazeObject) {
    FIELD(Views);
}

void MazeObjectQuestLock::Load() {
    ApplyVisualState();
}

void MazeObjectQuestLock::ApplyVisualState() {
    const bool closed = !IsOpened();
    for (const Handle<engine::SceneObject>& view : Views) {
        if (view) {
            view->SetActive(closed);
        }
    }
}

void MazeObjectQuestLock::OnGameStarted() {
    if (IsOpened()) {
        RemoveFromPathBlockers();
    }
}

void MazeObjectQuestLock::Open() {
    // The mark comes first because ApplyVisualState reads it to hide the views.
    MarkCellVisited();
    RemoveFromPathBlockers();
    ApplyVisualState();
}

}

/*
 * Takes a gate off the path blockers once open, either at game start or on the last button press.
 */
#include "modes/maze/arena_objects/MazeObjectGate.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(MazeObjectGate, MazeObjectDoorBase) {}

void MazeObjectGate::OnGameStarted() {
    if (IsOpened()) {
        RemoveFromPathBlockers();
        return;
    }
    SubscribeToButtons();
}

void MazeObjectGate::OnOpened() {
    MarkCellVisited();
    RemoveFromPathBlockers();
}

}

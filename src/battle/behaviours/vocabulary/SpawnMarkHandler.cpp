/*
 * Adds up the time passed to Update until SpawnTime is reached, then completes the spawn.
 */
#include "battle/behaviours/vocabulary/SpawnMarkHandler.h"

namespace game {

void SpawnMarkHandler::Update(float time) {
    if (_completed) {
        return;
    }
    _elapsedTime += time;
    // A SpawnTime of 0 still waits for the first Update.
    if (SpawnTime <= _elapsedTime) {
        Complete();
    }
}

void SpawnMarkHandler::Complete() {
    if (_completed) {
        return;
    }
    OnSpawn();
    _completed = true;
}

void SpawnMarkHandler::Cancel() {
    if (_completed) {
        return;
    }
    OnCancel();
    _completed = true;
}

}

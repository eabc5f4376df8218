#include "core/services/GameManagers.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(GameManagers, Component) {
    FIELD(LongPauseSeconds);
}

static Handle<GameManagers> instance;

ON_RESET {
    instance = {};
}

Handle<GameManagers> GameManagers::Instance() {
    return instance;
}

TimeController::IUpdate& GameManagers::TimeUpdate() {
    return TimeController::Instance();
}

void GameManagers::WhenCreated() {
    if (instance) {
        RemoveDuplicate();
        return;
    }
    instance = this;
    GetSceneObject().KeepAcrossLoads();
    // The engine tracks touches from the start, and counts the mouse as a finger, so there is nothing to switch on.
    StartRoutine(TickAtEndOfFrames());
}

void GameManagers::WhenAppPaused(bool paused) {
    TimeUpdate().OnAppPause(paused, LongPauseSeconds);
}

void GameManagers::WhenAppQuits() {
    TimeUpdate().OnAppQuit();
}

Routine GameManagers::TickAtEndOfFrames() {
    while (true) {
        co_yield EndOfFrame;
        // An error in the clock's handler must not stop the clock for good.
        Guard([] { TimeUpdate().Tick(); });
    }
}

void GameManagers::RemoveDuplicate() {
    SetActive(false);
    for (int index = 0; index < GetTransform().ChildCount(); ++index) {
        GetTransform().Child(index).SetActive(false);
    }
    Destroy(GetSceneObject());
}

}

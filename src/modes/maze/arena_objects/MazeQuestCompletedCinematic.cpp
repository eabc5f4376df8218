/*
 * Shows objects and opens locks, either at once through ApplyCompleted or step by step through
 * Play. The routine keeps the hero from interacting from its first step to its last, and holds the
 * camera lock from its arrival until the follow camera has blended back.
 */
#include "modes/maze/arena_objects/MazeQuestCompletedCinematic.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeObjectQuestLock.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"

#include <memory>

namespace game {

DESCRIBE(MazeQuestCompletedCinematic, Component) {
    FIELD(Views);
    FIELD(Locks);
    FIELD(AppearDelay);
    FIELD(UnlockDelay);
    FIELD(ReturnDelay);
}

void MazeQuestCompletedCinematic::ShowViews() {
    for (const Handle<SceneObject>& view : Views) {
        if (view) {
            view->SetActive(true);
        }
    }
}

void MazeQuestCompletedCinematic::OpenLocks() {
    for (const Handle<MazeObjectQuestLock>& lock : Locks) {
        if (lock) {
            lock->Open();
        }
    }
}

void MazeQuestCompletedCinematic::ApplyCompleted() {
    ShowViews();
    OpenLocks();
}

void MazeQuestCompletedCinematic::Play() {
    StartRoutine(PlayImpl());
}

Routine MazeQuestCompletedCinematic::PlayImpl() {
    MazeHero& hero = *Maze::Active->Hero;
    MazeCamera& camera = *Maze::Active->Camera;
    hero.InteractLocker.Lock(this);
    // Waits for whoever holds the camera, so cinematics run one after another.
    while (camera.CameraLocker.IsLocked()) {
        co_yield NextFrame;
    }
    // The flag is shared with the callback, so a late arrival still writes to living memory if the
    // routine is gone.
    const auto arrived = std::make_shared<bool>(false);
    camera.FocusOn(GetTransform().Position(), [arrived] { *arrived = true; });
    while (!*arrived) {
        co_yield NextFrame;
    }
    camera.CameraLocker.Lock(this);
    co_yield WaitSeconds(AppearDelay);
    ShowViews();
    co_yield WaitSeconds(UnlockDelay);
    OpenLocks();
    co_yield WaitSeconds(ReturnDelay);
    // The lock is lifted just for the switch to the follow camera, then taken again to cover the
    // blend.
    camera.CameraLocker.Unlock(this);
    camera.SetFollowCameraActive();
    camera.CameraLocker.Lock(this);
    // One frame passes before the first look at IsBlending, to let the blend begin.
    co_yield NextFrame;
    while (camera.IsBlending()) {
        co_yield NextFrame;
    }
    camera.CameraLocker.Unlock(this);
    hero.InteractLocker.Unlock(this);
}

}

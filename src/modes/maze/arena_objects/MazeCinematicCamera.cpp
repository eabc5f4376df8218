/*
 * Hands the camera and the hero's interactions to one owner for a cinematic and gives them back; a
 * Take needs a Release with the same owner, or both locks stay held.
 */
#include "modes/maze/arena_objects/MazeCinematicCamera.h"

#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"

namespace game::MazeCinematicCamera {

Vector3 InPlane(Vector3 point) {
    return {point.X, point.Y, 0.0f};
}

Vector3 Take(const Object& owner) {
    MazeCamera& camera = *Maze::Active->Camera;
    Maze::Active->Hero->InteractLocker.Lock(owner);
    camera.CameraLocker.Lock(owner);
    const Vector3 start = InPlane(camera.CurrentPosition());
    // The camera refuses a change of mode while anyone holds its lock, its owner too.
    camera.CameraLocker.Unlock(owner);
    camera.SetScrollingPosition(start);
    camera.SetScrollingCameraActive();
    camera.CameraLocker.Lock(owner);
    return start;
}

void Release(const Object& owner) {
    MazeCamera& camera = *Maze::Active->Camera;
    // Unlocking comes first because the camera refuses a change of mode while locked.
    camera.CameraLocker.Unlock(owner);
    camera.SetFollowCameraActive();
    Maze::Active->Hero->InteractLocker.Unlock(owner);
}

}

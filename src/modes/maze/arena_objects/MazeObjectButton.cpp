/*
 * Turns the hero's arrival on a cell into a lasting press. Load shows the saved state; after the
 * game starts an unpressed plate waits for the hero, stops him and holds the camera briefly. Press
 * then saves the flag, swaps the views and tells the listeners.
 */
#include "modes/maze/arena_objects/MazeObjectButton.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/world/Maze.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeObjectButton, MazeObject) {
    FIELD(IdleView).Optional();
    FIELD(PressedView).Optional();
    FIELD(HoldOnHeroDuration);
}

int MazeObjectButton::CountPressed(std::span<const Handle<MazeObjectButton>> buttons) {
    return static_cast<int>(std::ranges::count_if(
        buttons, [](const Handle<MazeObjectButton>& button) { return button && button->IsPressed(); }));
}

void MazeObjectButton::Load() {
    ApplyVisualState();
}

void MazeObjectButton::ApplyVisualState() {
    const bool pressed = IsPressed();
    if (IdleView) {
        IdleView->SetActive(!pressed);
    }
    if (PressedView) {
        PressedView->SetActive(pressed);
    }
}

void MazeObjectButton::OnGameStarted() {
    if (IsPressed()) {
        return;
    }
    MazeHero& hero = *Maze::Active->Hero;
    hero.OnCellChanged.Add(this, &MazeObjectButton::OnHeroCellChanged);
    // The event reports changes of cell, so a hero already standing here must be checked for.
    if (hero.CellPosition() == CellPosition()) {
        StartCinematic();
    }
}

void MazeObjectButton::OnHeroCellChanged(Vector2Int cell) {
    if (!IsPressed() && cell == CellPosition()) {
        StartCinematic();
    }
}

void MazeObjectButton::StartCinematic() {
    MazeHero& hero = *Maze::Active->Hero;
    // Removed at once, so that further cell changes cannot start a second cinematic before the
    // press is saved.
    hero.OnCellChanged.Remove(this, &MazeObjectButton::OnHeroCellChanged);
    hero.StopMove();
    StartRoutine(DoCinematic());
}

Routine MazeObjectButton::DoCinematic() {
    MazeHero& hero = *Maze::Active->Hero;
    MazeCamera& camera = *Maze::Active->Camera;
    hero.InteractLocker.Lock(this);
    camera.SetFollowCameraActive();
    camera.CameraLocker.Lock(this);
    while (camera.IsBlending()) {
        co_yield NextFrame;
    }
    co_yield WaitSeconds(HoldOnHeroDuration);
    // Both locks go before Press, so a listener that starts its own cinematic does not find the
    // camera still locked by this plate.
    hero.InteractLocker.Unlock(this);
    camera.CameraLocker.Unlock(this);
    Press();
}

void MazeObjectButton::Press() {
    // Saved before the event, so listeners that call CountPressed include this plate.
    MarkCellVisited();
    ApplyVisualState();
    OnPressedChanged.Raise();
}

void MazeObjectButton::WhenDestroyed() {
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->OnCellChanged.Remove(this, &MazeObjectButton::OnHeroCellChanged);
    }
}

}

#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <span>

namespace game {

/// A pressure plate on the floor: the hero steps on it, stops, and it stays pressed for good. Doors, gates and
/// titan traps listen to it.
class MazeObjectButton final : public MazeArenaObject {
public:
    Handle<engine::SceneObject> IdleView;     ///< Optional.
    Handle<engine::SceneObject> PressedView;  ///< Optional.
    float HoldOnHeroDuration = 0.3f;          ///< Seconds the camera rests on the hero before the press.
    Event<> OnPressedChanged;                 ///< Once, when pressed.

    bool IsPressed() const { return IsCellVisited(); }
    /// How many of the plates that a door or a trap listens to are pressed; a missing one counts as not.
    static int CountPressed(std::span<const Handle<MazeObjectButton>> buttons);
    Vector2Int CellPosition() const override { return MazeArenaObject::CellPosition(); }
    bool DestroyIfVisited() const override { return false; }
    void Load() override;
    void OnGameStarted() override;
    void Consume() override {}
    void Press();

private:
    void WhenDestroyed() override;
    void ApplyVisualState();
    void OnHeroCellChanged(Vector2Int cell);
    void StartCinematic();
    Routine DoCinematic();
};

}

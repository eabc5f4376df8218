#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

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

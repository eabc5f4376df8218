#pragma once

#include "modes/maze/arena_objects/MazeArenaObject.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class UnitFrameAnimation;
template <class Safe>
class MazeRunningSafeFlow;

/// A loot box on legs: each hit drops loot where it stands and sends it running to the next point of its route; at
/// the end of the route it drops its last loot and dissolves. Step k is passed once the k-th cell of its route has its
/// stash revealed; the loot it dropped lives on as plain objects until it is taken.
class MazeObjectRunningSafe final : public MazeArenaObject, public IMazeInteractable, public IMazePathBlocker {
public:
    Ref<MazeBehaviourSpawner> Loot;                     ///< Optional.
    std::vector<Handle<engine::Transform>> NextPoints;  ///< The route after the starting cell.
    float MoveSpeed = 5.0f;                             ///< World units a second.
    Handle<UnitFrameAnimation> FrameAnimation;          ///< Optional.
    Handle<engine::Transform> HitFxContainer;           ///< Optional.
    Handle<engine::SceneObject> RendererRoot;           ///< Optional.
    Handle<engine::Transform> FacingContainer;          ///< Optional.
    float DissolveTime = 0.5f;                          ///< Seconds.

    Vector3 InitialWorldPosition;
    std::vector<Vector3> NextPointsWorldPositions;
    std::vector<Vector2Int> SequenceCells;
    Vector2Int CurrentCell;
    bool IsExhausted = false;
    bool IsMoving = false;
    RoutineHandle MoveRoutine;
    std::vector<Handle<engine::SpriteRenderer>> Renderers;

    /// The number of leading route cells whose stash is revealed.
    int ComputeCurrentStep() const;

    Vector2Int CellPosition() const override { return CurrentCell; }
    bool DestroyIfVisited() const override { return false; }
    void Load() override;
    void OnGameStarted() override;
    void Consume() override {}
    Vector3 FacingPosition() const override { return OwnPosition(); }
    bool StopAdjacentToObject() const override { return true; }
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;
    int Level() const override { return 0; }

    void SetFacingDirection(float direction);
    void Flip();

private:
    friend class MazeRunningSafeFlow<MazeObjectRunningSafe>;
    static constexpr const char* LogName = "MazeObjectRunningSafe";

    void WhenCreated() override;
    void EachFrame() override;
    void SpawnLootAt(Vector2Int cell);
    Vector3 CellWorld(Vector2Int cell) const;
    /// It stops blocking the paths of the arena.
    void LeavePathBlockers();
    Routine DoMove(std::vector<Vector2Int> path);
    Routine DoDeath();
};

}

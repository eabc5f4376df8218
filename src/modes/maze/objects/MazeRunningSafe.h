#pragma once

#include "engine/scene/Routine.h"
#include "modes/maze/objects/MazeFirstFamilyObject.h"

#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class UnitFrameAnimation;
template <class Safe>
class MazeRunningSafeFlow;

/// A loot box on legs that drops a loot object at each stop of its route. Step k is passed once the k-th cell of its
/// route has its stash revealed; the loot it dropped stays until it is taken.
class MazeRunningSafe final : public MazeFirstFamilyObject {
public:
    Handle<MazeObject> LootTemplate;                    ///< Optional.
    std::vector<Handle<engine::Transform>> NextPoints;  ///< The route after the starting cell.
    float MoveSpeed = 5.0f;                             ///< World units a second.
    Handle<UnitFrameAnimation> FrameAnimation;          ///< Optional.
    Handle<engine::Transform> HitFxContainer;           ///< Optional.
    Handle<engine::SceneObject> RendererRoot;           ///< Optional.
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
    bool CanInteract() const override;
    void Interact(Completion onCompleted) override;

    void SetFacingDirection(float direction);

private:
    friend class MazeRunningSafeFlow<MazeRunningSafe>;
    static constexpr const char* LogName = "MazeRunningSafe";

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

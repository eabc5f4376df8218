#pragma once

#include "core/containers/LocksContainer.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace game {

class HeroView;
class IMazeInteractable;
class EquipmentItemConfig;
class MazeArena;
class MazeHeroSpeech;
class MazeHeroUI;
class MazeHeroView;
class MazePathfinder;
class Text;

/// The player's figure in the maze. It stands on a cell, walks cell by cell along the paths that the search finds,
/// bumps into what stands in its way, and uses objects by walking up to them. Its level is the maze's one measure of
/// strength: it beats an object whose level is not above its own. Its cell, facing, level and equipment live in the
/// saved maze, which it reads and writes at once.
class MazeHero final : public Component {
public:
    float MoveSpeed = 4.0f;         ///< World units a second.
    Handle<game::Text> LevelLabel;  ///< Optional.
    Handle<MazeHeroUI> UI;
    Handle<MazeHeroSpeech> Speech;
    Handle<engine::SceneObject> LevelUpFxTemplate;  ///< Optional: spawned on the hero at each level gain.
    Handle<MazeHeroView> View;
    float MaxFakeMoveTime = 1.0f;     ///< Longest bump towards a blocked cell, seconds.
    float FakeMoveReturnTime = 0.3f;  ///< The way back after a bump, seconds.
    Curve FakeMoveReturnCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    /// While anyone holds it the hero takes no orders.
    LocksContainer InteractLocker;
    Event<> OnLevelChanged;
    Event<Vector2Int> OnCellChanged;  ///< Each time the hero reaches a cell.

    // --- Properties -----------------------------------------------------------------------------------------------

    MazeArena& Arena() const;
    MazePathfinder& Pathfinder() const;
    /// The current arena's saved hero cell.
    Vector2Int CellPosition() const;
    /// Saves the cell, puts the hero on its centre and tells OnCellChanged.
    void SetCellPosition(Vector2Int cell);
    /// -1 left, 1 right.
    std::int32_t FacingDirection() const;
    void SetFacingDirection(std::int32_t direction);
    /// The saved maze hero level.
    std::int32_t Level() const;
    /// Saves and reports a different level; an equal one does nothing.
    void SetLevel(std::int32_t level);
    bool HasPath() const { return _activePath && !_activePath->empty(); }
    bool IsSpeechVisible() const;
    Handle<engine::Transform> HitFxContainer() const;
    const std::optional<std::vector<Vector2Int>>& ActivePath() const { return _activePath; }
    std::int32_t CurrentPathIndex() const { return _currentPathIndex; }

    // --- Orders ---------------------------------------------------------------------------------------------------

    /// Puts the hero on its saved cell and shows its facing and level. The world calls it once.
    void Load();
    bool CanInteract() const { return !InteractLocker.IsLocked(); }
    /// A tap on a cell: a walk there, or the use of the object that blocks it. False for the hero's own cell.
    bool TryMoveTo(Vector2Int cell);
    /// A tap on an object: walk up to it and use it.
    void TryInteractWith(Handle<IMazeInteractable> interactable);
    /// Walks towards the target and runs onArrived at the end; a walk that meets an object stops in front of it with
    /// a bump instead. False while the hero is locked or no path leads there.
    bool TryWalkToTarget(Vector2Int cell, bool stopAdjacent, Callback onArrived);
    void MoveByPath(std::vector<Vector2Int> path, Callback onCompleted);
    /// Stops where the hero is; its saved cell stays the last one reached.
    void StopMove();
    /// Faces the object, locks the hero and asks the object to interact.
    void InteractWith(Handle<IMazeInteractable> interactable);
    void OnInteractionCompleted(bool success);
    bool CanBeatLevel(std::int32_t level) const { return Level() >= level; }
    /// Raises the level and plays the level-up effect.
    void AddLevels(std::int32_t count);
    /// Wears the item when it is better than what is worn in its class; adds its levels in any case.
    void AddEquip(const Ref<EquipmentItemConfig>& itemConfig, std::int32_t levels);
    void ShowSpeech(const std::string& text);
    /// Moves within the arena; changes of arena reload the scene instead.
    void Teleport(Vector2Int cell);
    /// The figure that the hero death effect of the menus copies.
    Handle<HeroView> GetHeroViewForDeathFx() const;
    /// Walks for one frame with a budget of MoveSpeed × the frame time. Exposed for tests.
    void UpdateMoveByPath(float deltaTime);

private:
    void EachFrame() override;

    void StartFakeMove(Vector2Int cell);
    void CancelFakeMoveIfNeeded();
    static Routine DoFakeMove(Handle<MazeHero> hero, Vector2Int cell);
    void StepTowards(Vector3 target, float step);
    void RefreshLevelLabel();
    void PlayIdleAnimation();
    void PlayMoveAnimation();
    Vector3 CellCenter(Vector2Int cell) const;
    void FinishPath();

    std::optional<std::vector<Vector2Int>> _activePath;
    std::int32_t _currentPathIndex = -1;
    Callback PathCompletedAction;
    RoutineHandle FakeMoveRoutine;
};

}

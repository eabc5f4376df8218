#pragma once

#include "battle/units/unit/UnitFrameAnimation.h"
#include "engine/object/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/objects/MazeDissolve.h"
#include "modes/maze/objects/MazeSafeRun.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/Maze.h"

#include <string>
#include <vector>

namespace game {

/// What a running safe of either family of maze objects does along its route, written once over the fields that both
/// kinds name alike. A kind gives `CellWorld`, `SpawnLootAt`, `LeavePathBlockers`, `SetFacingDirection`, `DoMove` and
/// `DoDeath` (which run `Move` and `Dissolve` below), and befriends this class.
template <class Safe>
class MazeRunningSafeFlow final {
public:
    using Completion = IMazeInteractable::Completion;

    /// Finds the views to dissolve and notes the route's world places as the scene laid them out.
    static void WhenCreated(Safe& safe) {
        if (safe.RendererRoot) {
            safe.Renderers =
                safe.RendererRoot->template GetComponentsInChildren<engine::SpriteRenderer>(engine::Inactive::Include);
        }
        safe.InitialWorldPosition = safe.GetTransform().Position();
        safe.NextPointsWorldPositions = MazeSafeRun::PointPositions(safe.NextPoints);
    }

    static void EachFrame(Safe& safe) {
        if (safe.FrameAnimation) {
            safe.FrameAnimation->Tick(Time::Delta());
        }
    }

    /// Walks the path facing the way it goes. It runs inside the safe's own routine, so it never outlives the safe.
    static Routine Move(Safe& safe, std::vector<Vector2Int> path) {
        safe.IsMoving = true;
        auto face = [&safe](float direction) { safe.SetFacingDirection(direction); };
        co_yield MazeSafeRun::Walk(safe.GetTransform(), std::move(path), safe.MoveSpeed, face);
        safe.MoveRoutine = {};
        safe.IsMoving = false;
    }

    /// Dissolves the safe where it stands, then destroys it.
    static Routine Dissolve(Safe& safe) {
        co_yield MazeDissolve::Play(safe.Renderers, safe.GetTransform().Position(), safe.DissolveTime);
        engine::Destroy(Handle<engine::SceneObject>(&safe.GetSceneObject()));
    }

    /// Stands on the first stop whose stash is not revealed yet; past the last one the safe is spent.
    static void Load(Safe& safe) {
        safe.SequenceCells = MazeSafeRun::RouteCells(safe.InitialWorldPosition, safe.NextPointsWorldPositions);
        const int step = safe.ComputeCurrentStep();
        if (step < static_cast<int>(safe.SequenceCells.size())) {
            safe.CurrentCell = safe.SequenceCells[step];
            safe.GetTransform().SetPosition(safe.CellWorld(safe.CurrentCell));
            return;
        }
        safe.IsExhausted = true;
        safe.CurrentCell = safe.SequenceCells.back();
    }

    /// Puts back the loot of the stops passed that was not taken; a spent safe goes.
    static void OnGameStarted(Safe& safe) {
        const int step = safe.ComputeCurrentStep();
        for (int passed = 0; passed < step; passed++) {
            if (!Maze::Component().IsCellVisited(safe.SequenceCells[passed])) {
                safe.SpawnLootAt(safe.SequenceCells[passed]);
            }
        }
        if (safe.IsExhausted) {
            safe.LeavePathBlockers();
            engine::Destroy(Handle<engine::SceneObject>(&safe.GetSceneObject()));
        }
    }

    static bool CanInteract(const Safe& safe) {
        return !safe.IsMoving && !safe.IsExhausted &&
               safe.ComputeCurrentStep() < static_cast<int>(safe.SequenceCells.size());
    }

    /// The hero strikes; then the safe drops its loot and runs on.
    static void Interact(Safe& safe, const Completion& onCompleted) {
        if (!CanInteract(safe)) {
            onCompleted(false);
            return;
        }
        safe.IsMoving = true;
        const Handle<Safe> self(&safe);
        Maze::Active->AttackEffectPlayer->PlayHeroAttack(Handle<engine::Transform>(&safe.GetTransform()),
                                                         safe.HitFxContainer, {}, [self, onCompleted] {
                                                             if (self) {
                                                                 DropAndRunAway(*self, onCompleted);
                                                             }
                                                         });
    }

    /// Reveals the stop's stash and drops its loot there, then walks to the next stop, or dissolves after the last.
    static void DropAndRunAway(Safe& safe, const Completion& onCompleted) {
        const int step = safe.ComputeCurrentStep();
        const Vector2Int cell = safe.SequenceCells[step];
        Maze::Component().MarkStashRevealed(cell);
        safe.LeavePathBlockers();
        safe.SpawnLootAt(cell);
        onCompleted(true);
        if (step + 1 >= static_cast<int>(safe.SequenceCells.size())) {
            safe.IsExhausted = true;
            safe.StartRoutine(safe.DoDeath());
            return;
        }
        const Vector2Int next = safe.SequenceCells[step + 1];
        safe.CurrentCell = next;
        Maze::Active->RegisterPathBlocker(Handle<IMazePathBlocker>(&safe));
        std::vector<Vector2Int> path;
        if (Maze::Active->Pathfinder->FindPath(cell, next, path, true)) {
            safe.StopRoutine(safe.MoveRoutine);
            safe.MoveRoutine = safe.StartRoutine(safe.DoMove(path));
            return;
        }
        engine::Log::Error(std::string(Safe::LogName) + ": failed to find path from " + MazeSafeRun::CellText(cell) +
                           " to " + MazeSafeRun::CellText(next) + "; teleporting.");
        safe.GetTransform().SetPosition(safe.CellWorld(next));
        safe.IsMoving = false;
    }
};

}

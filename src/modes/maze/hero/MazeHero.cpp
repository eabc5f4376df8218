/*
 * Carries out the hero's orders in the maze and moves its figure frame by frame. A tap enters at
 * TryMoveTo or TryInteractWith, TryWalkToTarget finds and trims a path, and MoveByPath stores it
 * with an action for its end. EachFrame then spends the frame's distance along that path, and
 * FinishPath runs the action: the caller's own, or a bump into whatever blocked the way. Cell,
 * facing and level are read from and written to the saved maze, so between two cells
 * CellPosition() is still the last cell reached while the transform is already further on.
 */
#include "modes/maze/hero/MazeHero.h"

#include "battle/units/unit/HeroView.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/menu/HeroDeathFx.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHeroSpeech.h"
#include "modes/maze/hero/MazeHeroUI.h"
#include "modes/maze/hero/MazeHeroView.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/navigation/MazePathfinder.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/IMazeInteractable.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"
#include "presentation/localisation/LocalizationExtensions.h"
#include "presentation/localisation/Text.h"

#include <algorithm>

namespace game {

namespace {

/// The ghost of a hero that falls in the maze wears the maze hero's look.
Handle<UnitView> MazeHeroLook() {
    // The source is registered once for the whole program, so it may be asked while no maze or
    // hero exists; it then answers null.
    if (!Maze::Active || !Maze::Active->Hero) {
        return nullptr;
    }
    return Maze::Active->Hero->GetHeroViewForDeathFx();
}

// Nothing reads the constant: it is there for its initialiser, which registers the look source
// during static initialisation.
[[maybe_unused]] const bool deathLook = HeroDeathFx::AddLookSource(&MazeHeroLook);

}

DESCRIBE(MazeHero, Component) {
    FIELD(MoveSpeed);
    FIELD(LevelLabel).Optional();
    FIELD(UI).Optional();
    FIELD(Speech).Optional();
    FIELD(LevelUpFxTemplate).Optional();
    FIELD(View).Optional();
    FIELD(MaxFakeMoveTime);
    FIELD(FakeMoveReturnTime);
    FIELD(FakeMoveReturnCurve);
}

namespace {

constexpr float ArrivedDistance = 1e-5f;

MazeComponent& Saved() {
    return Maze::Component();
}

void SwitchCameraToHero() {
    if (Maze::Active && Maze::Active->Camera) {
        Maze::Active->Camera->SetFollowCameraActive();
    }
}

}

// --- Properties -----------------------------------------------------------------------------------------------------

MazeArena& MazeHero::Arena() const {
    return *Maze::Active->Arena;
}

MazePathfinder& MazeHero::Pathfinder() const {
    return *Maze::Active->Pathfinder;
}

Vector2Int MazeHero::CellPosition() const {
    return Saved().HeroPosition();
}

// The cell is saved and the figure placed before the event is raised, so listeners already see the
// new cell. A listener may also end the walk from here, which UpdateMoveByPath checks for.
void MazeHero::SetCellPosition(Vector2Int cell) {
    Saved().SetHeroPosition(cell);
    GetTransform().SetPosition(CellCenter(cell));
    OnCellChanged.Raise(cell);
}

std::int32_t MazeHero::FacingDirection() const {
    return Saved().HeroFacing();
}

void MazeHero::SetFacingDirection(std::int32_t direction) {
    Saved().SetHeroFacing(direction);
    if (View) {
        View->SetFacingDirection(Saved().HeroFacing());
    }
}

std::int32_t MazeHero::Level() const {
    return Saved().HeroLevel();
}

// The level is saved before the event, so a listener that reads Level() gets the new value.
void MazeHero::SetLevel(std::int32_t level) {
    if (level == Saved().HeroLevel()) {
        return;
    }
    Saved().SetHeroLevel(level);
    OnLevelChanged.Raise();
    RefreshLevelLabel();
}

bool MazeHero::IsSpeechVisible() const {
    return Speech && Speech->IsVisible();
}

Handle<engine::Transform> MazeHero::HitFxContainer() const {
    return View ? View->HitFxContainer : nullptr;
}

Vector3 MazeHero::CellCenter(Vector2Int cell) const {
    Vector3 centre = Arena().CellToWorld(cell);
    // The hero keeps its own depth, so distances to a cell centre are measured in the plane and
    // walking never changes Z.
    centre.Z = GetTransform().Position().Z;
    return centre;
}

// --- Orders ---------------------------------------------------------------------------------------------------------

void MazeHero::Load() {
    // Sets the transform directly instead of calling SetCellPosition, since the cell is already
    // saved and no cell change should be reported.
    GetTransform().SetPosition(CellCenter(CellPosition()));
    if (View) {
        View->SetFacingDirection(FacingDirection());
    }
    RefreshLevelLabel();
}

bool MazeHero::TryMoveTo(Vector2Int cell) {
    if (cell == CellPosition()) {
        return false;
    }
    const Ref<MazeNavNode> node = Arena().NavMap->GetNode(cell);
    // Only a blocker that can be used becomes an interaction; with any other the order falls
    // through to a plain walk that ends in a bump. True here means that an object was found, as
    // TryInteractWith does not report whether the walk began.
    if (node && node->PathBlocker) {
        if (const Handle<IMazeInteractable> interactable = Cast<IMazeInteractable>(node->PathBlocker.Get())) {
            TryInteractWith(interactable);
            return true;
        }
    }
    return TryWalkToTarget(cell, false, {});
}

void MazeHero::TryInteractWith(Handle<IMazeInteractable> interactable) {
    const Handle<MazeHero> self = this;
    TryWalkToTarget(interactable->CellPosition(), interactable->StopAdjacentToObject(), [self, interactable] {
        // The walk takes many frames, so both the hero and the object are tested again when it
        // ends.
        if (self && interactable) {
            self->InteractWith(interactable);
        }
    });
}

bool MazeHero::TryWalkToTarget(Vector2Int cell, bool stopAdjacent, Callback onArrived) {
    if (!CanInteract()) {
        return false;
    }
    std::vector<Vector2Int> path;
    if (!Pathfinder().FindPath(CellPosition(), cell, path, false)) {
        return false;
    }
    // Reached only once a path is found, so a refused order leaves a running bump alone. The
    // cancel puts the hero back on its cell's centre, from which the new path starts.
    CancelFakeMoveIfNeeded();
    SwitchCameraToHero();
    // Drops the object's own cell. Otherwise the search below could take the object for an
    // obstacle and end in a bump instead of running onArrived.
    if (stopAdjacent && !path.empty()) {
        path.pop_back();
    }
    std::optional<Vector2Int> blockerCell;
    // Starts at 1 because index 0 is the cell the hero is on. For a path A, B, C, D with a blocker
    // on C, i is 2: the walk keeps A and B, and the bump goes towards C.
    for (size_t i = 1; i < path.size(); ++i) {
        const Ref<MazeNavNode> node = Arena().NavMap->GetNode(path[i]);
        if (node && node->PathBlocker) {
            blockerCell = path[i];
            path.resize(i);
            break;
        }
    }
    const Handle<MazeHero> self = this;
    Callback atTheEnd = [self, blockerCell, onArrived] {
        if (!self) {
            return;
        }
        // A blocked walk bumps and drops onArrived, so the caller's action runs only when the walk
        // was not cut short.
        if (blockerCell) {
            self->StartFakeMove(*blockerCell);
        } else if (onArrived) {
            onArrived();
        }
    };
    // With fewer than two cells there is nowhere to walk, as when the hero is already next to the
    // object, so the end action runs inside this call.
    if (path.size() >= 2) {
        MoveByPath(std::move(path), std::move(atTheEnd));
    } else {
        atTheEnd();
    }
    return true;
}

void MazeHero::MoveByPath(std::vector<Vector2Int> path, Callback onCompleted) {
    PathCompletedAction = std::move(onCompleted);
    // An empty path during a walk means stopping at the next cell. With five cells and index 2,
    // the path shrinks to that third cell with index 0, so the hero finishes its step rather than
    // halting between cells. On the last cell there is nothing to cut.
    if (HasPath() && path.empty()) {
        if (_currentPathIndex != static_cast<std::int32_t>(_activePath->size()) - 1) {
            _activePath = std::vector<Vector2Int>{(*_activePath)[static_cast<size_t>(_currentPathIndex)]};
            _currentPathIndex = 0;
        }
        return;
    }
    if (path.empty()) {
        return;
    }
    const bool walking = HasPath() && _currentPathIndex >= 0;
    // A new path starts at the saved cell, which lies behind a hero in mid-step. If it goes on
    // through the cell already being approached, the first cell is dropped to avoid a step back:
    // saved (2,3), heading for (3,3), new path (2,3), (3,3), (3,4) becomes (3,3), (3,4). In any
    // other direction the hero first returns to the saved cell's centre.
    if (walking && path.size() > 1 && path[0] == CellPosition() &&
        path[1] == (*_activePath)[static_cast<size_t>(_currentPathIndex)]) {
        path.erase(path.begin());
    }
    _activePath = std::move(path);
    _currentPathIndex = 0;
    PlayMoveAnimation();
}

void MazeHero::StopMove() {
    CancelFakeMoveIfNeeded();
    _activePath.reset();
    // The end action goes with the path, so an interaction waiting at the end of the walk does not
    // happen.
    PathCompletedAction = {};
    _currentPathIndex = -1;
    PlayIdleAnimation();
}

void MazeHero::EachFrame() {
    if (HasPath()) {
        UpdateMoveByPath(Time::Delta());
    }
}

void MazeHero::UpdateMoveByPath(float deltaTime) {
    // One frame may cover several cells. At speed 4 and 0.1 seconds the budget is 0.4; if the next
    // centre is 0.15 away, the hero reaches it and spends the remaining 0.25 towards the one
    // after, so speed does not depend on the frame rate.
    float budget = MoveSpeed * deltaTime;
    while (HasPath() && _currentPathIndex < static_cast<std::int32_t>(_activePath->size())) {
        const Vector2Int cell = (*_activePath)[static_cast<size_t>(_currentPathIndex)];
        const Vector3 target = CellCenter(cell);
        const Vector3 position = GetTransform().Position();
        const float distance = (target - position).Magnitude();
        if (budget < distance) {
            StepTowards(target, budget);
            return;
        }
        SetCellPosition(cell);
        // A listener of OnCellChanged may have called StopMove, for example through ShowSpeech;
        // the index must then stay at -1.
        if (!HasPath()) {
            return;
        }
        _currentPathIndex += 1;
        budget -= distance;
    }
    if (HasPath()) {
        FinishPath();
    }
}

void MazeHero::FinishPath() {
    // Moved into a local because the action may itself lead to StopMove, which clears the field
    // while the action is still running.
    const Callback completed = std::move(PathCompletedAction);
    PathCompletedAction = {};
    if (completed) {
        completed();
    }
    _activePath.reset();
    _currentPathIndex = -1;
    PlayIdleAnimation();
}

// Faces the way of the step (a straight vertical step faces right) and moves the hero by up to `step` towards the
// target.
void MazeHero::StepTowards(Vector3 target, float step) {
    const Vector3 position = GetTransform().Position();
    const Vector3 offset = target - position;
    const float distance = offset.Magnitude();
    SetFacingDirection(target.X >= position.X ? 1 : -1);
    // At the target the offset is too short to divide by its length, so a zero direction leaves
    // the hero in place.
    const Vector3 direction = distance <= ArrivedDistance ? Vector3() : offset / distance;
    if (View) {
        View->SetMovementDirection(direction.XY());
    }
    GetTransform().SetPosition(position + direction * std::min(step, distance));
}

void MazeHero::InteractWith(Handle<IMazeInteractable> interactable) {
    // Asked on arrival, as the object may have stopped being usable during the walk.
    if (!interactable || !interactable->CanInteract()) {
        return;
    }
    const float heroX = CellCenter(CellPosition()).X;
    SetFacingDirection(interactable->FacingPosition().X >= heroX ? 1 : -1);
    // Locked before the call, since the object may report completion at once and the unlock has to
    // come after the lock.
    InteractLocker.Lock(this);
    const Handle<MazeHero> self = this;
    interactable->Interact([self](bool success) {
        if (self) {
            self->OnInteractionCompleted(success);
        }
    });
}

void MazeHero::OnInteractionCompleted(bool success) {
    InteractLocker.Unlock(this);
    if (success && Maze::Active) {
        Maze::Active->CheckQuestObjectives();
    }
}

void MazeHero::AddLevels(std::int32_t count) {
    SetLevel(Level() + count);
    if (LevelUpFxTemplate) {
        Instantiate(LevelUpFxTemplate, GetTransform());
    }
    if (UI) {
        UI->PlayLevelUpFx(count);
    }
}

void MazeHero::AddEquip(const Ref<EquipmentItemConfig>& itemConfig, std::int32_t levels) {
    // A null item, or one no better than what is worn, changes no equipment but still gives its
    // levels.
    if (itemConfig && Saved().IsBetterEquipment(*itemConfig, levels)) {
        Saved().EquipItem(itemConfig, levels);
        if (View) {
            View->ApplyEquipment();
        }
    }
    AddLevels(levels);
}

void MazeHero::ShowSpeech(const std::string& text) {
    StopMove();
    SwitchCameraToHero();
    if (Speech) {
        Speech->Show(text);
    }
}

void MazeHero::Teleport(Vector2Int cell) {
    SetCellPosition(cell);
}

Handle<HeroView> MazeHero::GetHeroViewForDeathFx() const {
    return View ? View->HeroView : nullptr;
}

void MazeHero::RefreshLevelLabel() {
    if (LevelLabel) {
        LevelLabel->SetText(Localized("common.level_short", Level()));
    }
}

void MazeHero::PlayIdleAnimation() {
    if (View) {
        View->PlayIdleAnimation();
    }
}

void MazeHero::PlayMoveAnimation() {
    if (View) {
        View->PlayMoveAnimation();
    }
}

// --- The bump towards a blocked cell --------------------------------------------------------------------------------

void MazeHero::StartFakeMove(Vector2Int cell) {
    CancelFakeMoveIfNeeded();
    FakeMoveRoutine = StartRoutine(DoFakeMove(this, cell));
}

void MazeHero::CancelFakeMoveIfNeeded() {
    // Id 0 means no bump is running. Otherwise the hero is put back on its saved cell, which a
    // bump never changes.
    if (FakeMoveRoutine.Id == 0) {
        return;
    }
    StopRoutine(FakeMoveRoutine);
    FakeMoveRoutine = {};
    GetTransform().SetPosition(CellCenter(CellPosition()));
}

Routine MazeHero::DoFakeMove(Handle<MazeHero> hero, Vector2Int cell) {
    const Vector3 target = hero->CellCenter(cell);
    const Vector3 home = hero->CellCenter(hero->CellPosition());
    // FinishPath plays the idle animation right after the action that starts the bump; waiting a
    // frame keeps it from overriding the move animation.
    co_yield NextFrame;
    hero->PlayMoveAnimation();
    bool arrived = false;
    for (float time = 0.0f; time < hero->MaxFakeMoveTime && !arrived; time += Time::Delta()) {
        const float step = hero->MoveSpeed * Time::Delta();
        // Measured before the step, so arrival is noticed in the same frame that reaches the
        // target. MaxFakeMoveTime ends the approach if the target is too far away.
        const float remaining = (target - hero->GetTransform().Position()).Magnitude();
        hero->StepTowards(target, step);
        arrived = remaining <= step;
        co_yield NextFrame;
    }
    hero->PlayIdleAnimation();
    const Vector3 start = hero->GetTransform().Position();
    // A return time of zero skips the loop, and with it the division; the line after the loop puts
    // the hero exactly home in either case.
    for (float elapsed = 0.0f; elapsed < hero->FakeMoveReturnTime; elapsed += Time::Delta()) {
        const float k = hero->FakeMoveReturnCurve.Evaluate(std::clamp(elapsed / hero->FakeMoveReturnTime, 0.0f, 1.0f));
        hero->GetTransform().SetPosition(start + (home - start) * k);
        co_yield NextFrame;
    }
    hero->GetTransform().SetPosition(home);
    // Cleared so that a later cancel does not take the finished bump for a running one.
    hero->FakeMoveRoutine = {};
}

}

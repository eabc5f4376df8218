/*
 * Runs an enemy whose level follows the pressed buttons, then hands its cell over to loot. Consume
 * moves it forward: the first call reveals the stash and removes the enemy, the next one takes the
 * loot and visits the cell, and with no Loot set both steps happen in one call. OnGameStarted
 * resumes from whichever state the two flags hold. Each button press starts a camera routine, and
 * the enemy gets its new level in the middle of it.
 */
#include "modes/maze/arena_objects/MazeObjectTitan.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeCinematicCamera.h"
#include "modes/maze/arena_objects/MazeEnemyBehaviour.h"
#include "modes/maze/arena_objects/MazeObjectButton.h"
#include "modes/maze/arena_objects/MazeObjectDoorBase.h"
#include "modes/maze/arena_objects/MazeViewEnemy.h"
#include "modes/maze/state/MazeCollectEntityType.h"
#include "modes/maze/world/Maze.h"

#include <algorithm>

namespace game {

DESCRIBE(MazeObjectTitan, MazeObject) {
    FIELD(Buttons);
    FIELD(LevelsAfterPress);
    FIELD(EnemyCreator);
    FIELD(Loot).Optional();
    FIELD(SpawnParent).Optional();
    FIELD(LookAt).Optional();
    FIELD(FireParticles).Optional();
    FIELD(HitFxTemplate).Optional();
    FIELD(FireActiveDuration);
    FIELD(CameraPanDuration);
    FIELD(BeforeFireDelay);
    FIELD(PanCurve);
}

int MazeObjectTitan::PressedCount() const {
    return MazeObjectButton::CountPressed(Buttons);
}

int MazeObjectTitan::CurrentLevel() const {
    const int pressed = PressedCount();
    // With no press the level is the creator's own, so LevelsAfterPress starts at the first press.
    // With {30, 20}, one press reads entry 0 and gives 30, two presses read entry 1 and give 20.
    if (pressed == 0) {
        return EnemyCreator ? EnemyCreator->Level : 0;
    }
    return CollectionExtensions::GetClamp(LevelsAfterPress, pressed - 1);
}

void MazeObjectTitan::SpawnEnemy() {
    if (!EnemyCreator) {
        return;
    }
    const auto [behaviour, view] = EnemyCreator->CreateEnemy(*this);
    EnemyBehaviour = behaviour;
    EnemyView = view;
    // Buttons pressed earlier count from the start, without a cinematic.
    EnemyBehaviour->SetLevel(CurrentLevel());
}

void MazeObjectTitan::DespawnEnemy() {
    if (EnemyBehaviour) {
        EnemyBehaviour->Dispose();
    }
    // Disposing the behaviour leaves its view in the scene, so the object is destroyed separately.
    if (EnemyView) {
        engine::Destroy(Handle<engine::SceneObject>(&EnemyView->GetSceneObject()));
    }
    EnemyBehaviour = nullptr;
    EnemyView = {};
}

void MazeObjectTitan::SpawnTitanLoot() {
    SpawnLoot(Loot, SpawnParent, LootBehaviour, LootView);
}

void MazeObjectTitan::OnGameStarted() {
    // The enemy is created even when it is already beaten: EnemyView is filled only by SpawnEnemy,
    // and DespawnEnemy needs it to remove the view.
    SpawnEnemy();
    if (IsRevealed() || IsConsumed()) {
        DespawnEnemy();
    }
    if (IsRevealed() && !IsConsumed()) {
        SpawnTitanLoot();
    }
    if (IsConsumed()) {
        RemoveFromPathBlockers();
        return;
    }
    // Only loot is left here, so the buttons are not subscribed: there is no enemy to weaken.
    if (IsRevealed()) {
        if (LootBehaviour) {
            LootBehaviour->OnGameStarted();
        }
        return;
    }
    for (const Handle<MazeObjectButton>& button : Buttons) {
        if (button) {
            button->OnPressedChanged.Add(this, &MazeObjectTitan::OnButtonPressed);
        }
    }
    if (EnemyBehaviour) {
        EnemyBehaviour->OnGameStarted();
    }
}

Vector3 MazeObjectTitan::QuestArrowPosition() const {
    return LootOrQuestArrowPosition(EnemyView ? EnemyView->QuestArrowPosition() : OwnPosition());
}

bool MazeObjectTitan::CanInteract() const {
    if (IsConsumed()) {
        return false;
    }
    if (IsRevealed()) {
        return LootBehaviour && LootBehaviour->CanInteract();
    }
    return EnemyBehaviour && EnemyBehaviour->CanInteract();
}

void MazeObjectTitan::Interact(Completion onCompleted) {
    if (IsConsumed()) {
        onCompleted(false);
        return;
    }
    InteractThrough(IsRevealed() ? LootBehaviour : Ref<MazeBehaviour>(EnemyBehaviour), std::move(onCompleted));
}

void MazeObjectTitan::Consume() {
    // The stash was already revealed, so this call means the loot has been taken.
    if (IsRevealed()) {
        MarkCellVisited();
        DespawnLoot(LootBehaviour, LootView);
        RemoveFromPathBlockers();
        return;
    }
    // From here Level() returns 0 and Interact goes to the loot instead of the enemy.
    MarkStashRevealed();
    DespawnEnemy();
    Maze::Active->OnEntityCollected(MazeCollectEntityType::Titan);
    if (Loot) {
        SpawnTitanLoot();
        if (LootBehaviour) {
            LootBehaviour->OnGameStarted();
        }
        return;
    }
    // Without loot there will be no second call, so the cell is finished now.
    MarkCellVisited();
    RemoveFromPathBlockers();
}

void MazeObjectTitan::OnButtonPressed() {
    StartRoutine(DoFireTrapCinematic());
}

Routine MazeObjectTitan::DoFireTrapCinematic() {
    // Presses during a running cinematic wait for their turn, so two routines never move the
    // camera at once.
    while (IsRunningCinematic) {
        co_yield NextFrame;
    }
    IsRunningCinematic = true;
    // Checked after the wait, since the titan may have been beaten meanwhile. The flag is released
    // so that other waiting presses can get through.
    if (IsRevealed()) {
        IsRunningCinematic = false;
        co_return;
    }
    const Vector3 start = MazeCinematicCamera::Take(*this);
    const Vector3 target = MazeCinematicCamera::InPlane(LookAt ? LookAt->Position() : OwnPosition());
    co_yield MazeObjectDoorBase::PanCamera(start, target, CameraPanDuration, PanCurve);
    co_yield WaitSeconds(BeforeFireDelay);
    if (FireParticles) {
        FireParticles->Play();
    }
    // The view is tested again here because the enemy can be despawned during the pan or the
    // delay.
    if (HitFxTemplate && EnemyView && EnemyView->HitFxContainer) {
        engine::Instantiate(HitFxTemplate, EnemyView->HitFxContainer);
    }
    if (EnemyBehaviour) {
        // The level is worked out now, not when the button was pressed. If a second button goes
        // down before the fire, this run already applies the level for two presses and the next
        // run sets the same one again. Negative entries are raised to 0.
        EnemyBehaviour->SetLevel(std::max(CurrentLevel(), 0));
    }
    co_yield WaitSeconds(FireActiveDuration);
    co_yield MazeObjectDoorBase::PanCamera(target, start, CameraPanDuration, PanCurve);
    MazeCinematicCamera::Release(*this);
    IsRunningCinematic = false;
}

void MazeObjectTitan::WhenDestroyed() {
    // Runs even if OnGameStarted returned before subscribing.
    for (const Handle<MazeObjectButton>& button : Buttons) {
        if (button) {
            button->OnPressedChanged.Remove(this, &MazeObjectTitan::OnButtonPressed);
        }
    }
    if (EnemyBehaviour) {
        EnemyBehaviour->Dispose();
    }
    MazeLootHolder::WhenDestroyed();
}

}

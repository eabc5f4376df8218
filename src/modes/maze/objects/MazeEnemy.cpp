/*
 * Runs a maze enemy from its level label to its death. Interact settles the winner, then hands the
 * attack effect two callbacks: the hit starts the death routine, and the end of the fight books
 * the win and reports the result. These two overlap, so the figure may be gone before the fight is
 * booked. While it lives, the enemy listens to the hero's level to keep its beatable mark up to
 * date.
 */
#include "modes/maze/objects/MazeEnemy.h"

#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Label.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/objects/MazeDissolve.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/state/MazeConfig.h"
#include "modes/maze/world/Maze.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(MazeEnemy, MazeObject) {
    FIELD_AS("Level", EnemyLevel);
    FIELD(LevelLabel).Optional();
    FIELD(CanBeatBack).Optional();
    FIELD(HitFxContainer).Optional();
    FIELD(Renderer).Optional();
    FIELD(DissolveTime);
    METHOD(RefreshLevelLabel);
}

// Unpacks the enemy into its transform and effect container for the general overload, which needs
// MazeEnemy to be a complete type.
void MazeAttackEffectPlayer::PlayAttack(Handle<MazeEnemy> enemy, bool heroWins, Callback onHitEnemy,
                                        Callback onCompleted) {
    PlayAttack(Handle<engine::Transform>(&enemy->GetTransform()), enemy->HitFxContainer, heroWins,
               std::move(onHitEnemy), std::move(onCompleted));
}

void MazeEnemy::RefreshLevelLabel() {
    if (LevelLabel) {
        LevelLabel->SetText(Localized("common.level_short", EnemyLevel));
    }
}

void MazeEnemy::RefreshCanBeatBack() {
    if (CanBeatBack && Maze::Active && Maze::Active->Hero) {
        CanBeatBack->SetActive(Maze::Active->Hero->CanBeatLevel(EnemyLevel));
    }
}

// Label and mark are set once by hand, since the subscription only covers later level changes. The
// world and its hero must exist by now.
void MazeEnemy::OnGameStarted() {
    RefreshLevelLabel();
    RefreshCanBeatBack();
    Maze::Active->Hero->OnLevelChanged.Add(this, &MazeEnemy::RefreshCanBeatBack);
}

void MazeEnemy::WhenDestroyed() {
    // The world or hero may be torn down before the enemy, and then there is no event left to
    // leave.
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->OnLevelChanged.Remove(this, &MazeEnemy::RefreshCanBeatBack);
    }
}

void MazeEnemy::Interact(Completion onCompleted) {
    // Decided once and shared by both callbacks, because the win itself raises the hero's level
    // and a later test could answer differently.
    const bool heroWins = Maze::Active->Hero->CanBeatLevel(EnemyLevel);
    const Handle<MazeEnemy> self(this);
    auto onHit = [self, heroWins] {
        if (heroWins && self) {
            self->StartRoutine(self->DoDeath());
        }
    };
    // Read now, as the figure may be destroyed before the fight ends and the visited cell must
    // still be marked.
    const Vector2Int cell = CellPosition();
    auto onEnd = [self, cell, heroWins, onCompleted] { OnFightEnded(self, cell, heroWins, onCompleted); };
    Maze::Active->AttackEffectPlayer->PlayAttack(self, heroWins, onHit, onEnd);
}

void MazeEnemy::OnFightEnded(const Handle<MazeEnemy>& enemy, Vector2Int cell, bool heroWins,
                             const Completion& onCompleted) {
    // A figure without a renderer has nothing to dissolve and may already be gone: the win counts all the same.
    if (heroWins && Maze::Active) {
        Maze::Active->Hero->AddLevels(Maze::Config()->BeatEnemyLevels);
        // Only these steps need the living figure; the levels, the visited cell and the kill are
        // booked without it.
        if (enemy) {
            Maze::Active->RemoveObject(Handle<MazeObject>(enemy.Get()));
            Maze::Active->Hero->OnLevelChanged.Remove(enemy, &MazeEnemy::RefreshCanBeatBack);
        }
        Maze::Component().MarkCellVisited(cell);
        Maze::Active->OnEnemyKilled();
    }
    // Called after a defeat too, and even when the world is gone, so whoever waits on the
    // interaction is released.
    onCompleted(heroWins);
}

Routine MazeEnemy::DoDeath() {
    if (Renderer) {
        // Waits for the dissolve to finish before the object is destroyed; without a renderer it
        // is destroyed straight away.
        co_yield MazeDissolve::Play({Renderer}, GetTransform().Position(), DissolveTime);
    }
    engine::Destroy(Handle<engine::SceneObject>(&GetSceneObject()));
}

}

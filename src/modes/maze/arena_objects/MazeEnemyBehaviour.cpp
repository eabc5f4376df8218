/*
 * Runs a fight between the hero and an enemy, from the making of the enemy to its removal. A
 * creator or a spawner builds the behaviour with its owner, level and figure, and OnGameStarted
 * then keeps the figure's can-beat mark in step with the hero's level until Dispose. Interact
 * settles the outcome before the attack plays, and its two callbacks share the rest. A win ends in
 * FinishDeath, which consumes the owner and completes the interaction, while a loss leaves the
 * enemy in place.
 */
#include "modes/maze/arena_objects/MazeEnemyBehaviour.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/arena_objects/MazeViewEnemy.h"
#include "modes/maze/effects/MazeAttackEffectPlayer.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/state/MazeConfig.h"
#include "modes/maze/world/Maze.h"

namespace game {

DESCRIBE(MazeEnemyBehaviourCreator, MazeBehaviourCreator) {
    FIELD(View);
    FIELD(Level);
    METHOD(Flip);
    METHOD(RefreshLevelLabel);
}

DESCRIBE(MazeEnemyBehaviourSpawner, MazeBehaviourSpawner) {
    FIELD(ViewTemplate);
    FIELD(EnemySprite).Optional();
    FIELD(FacingLeft);
    FIELD(Level);
}

void MazeEnemyBehaviour::OnGameStarted() {
    if (View) {
        View->RefreshLevel(Level);
    }
    // The event tells of later changes, so the mark is set once by hand before listening.
    RefreshCanBeatBack();
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->OnLevelChanged.Add(this, &MazeEnemyBehaviour::RefreshCanBeatBack);
    }
}

void MazeEnemyBehaviour::Dispose() {
    if (Maze::Active && Maze::Active->Hero) {
        Maze::Active->Hero->OnLevelChanged.Remove(this, &MazeEnemyBehaviour::RefreshCanBeatBack);
    }
}

void MazeEnemyBehaviour::RefreshCanBeatBack() {
    if (View && Maze::Active && Maze::Active->Hero) {
        View->RefreshCanBeatBack(Maze::Active->Hero->CanBeatLevel(Level));
    }
}

void MazeEnemyBehaviour::SetLevel(int level) {
    // Interact and PathBlockerLevel read Level directly, so the new value counts even without a
    // figure.
    Level = level;
    if (View) {
        View->RefreshLevel(Level);
        RefreshCanBeatBack();
    }
}

void MazeEnemyBehaviour::Interact(MazeInteractionCompleted onCompleted) {
    Maze& maze = *Maze::Active;
    // Fixed here for both callbacks, so a level change during the attack does not alter the
    // outcome.
    const bool heroWins = maze.Hero->CanBeatLevel(Level);
    // The callbacks run later and hold this reference, which keeps the behaviour alive if its
    // holder drops it meanwhile.
    const Ref<MazeEnemyBehaviour> self(this);
    engine::Transform& target = View ? View->GetTransform() : Owner->GetTransform();
    const Handle<engine::Transform> hitFx = View ? View->HitFxContainer : Handle<engine::Transform>{};
    auto onHit = [self, heroWins, onCompleted] {
        // With a figure, a win is completed by the routine once the dissolve is over; onEnd then
        // just adds the levels and must not complete it again.
        if (heroWins && self->View) {
            self->View->StartRoutine(self->DoDeathThenConsume(onCompleted));
        }
    };
    auto onEnd = [self, heroWins, onCompleted] {
        if (!heroWins) {
            onCompleted(false);
            return;
        }
        if (Maze::Active && Maze::Active->Hero) {
            Maze::Active->Hero->AddLevels(Maze::Config()->BeatEnemyLevels);
        }
        if (!self->View) {
            // Without a figure there is no dissolve to wait for: the hero must not stay locked.
            self->FinishDeath(onCompleted);
        }
    };
    maze.AttackEffectPlayer->PlayAttack(Handle<engine::Transform>(&target), hitFx, heroWins, onHit, onEnd);
}

Routine MazeEnemyBehaviour::DoDeathThenConsume(MazeInteractionCompleted onCompleted) {
    if (View) {
        co_yield View->PlayDeath();
    }
    // The maze may be gone after the wait, and FinishDeath dereferences it; onCompleted is then
    // not called.
    if (!Maze::Active) {
        co_return;
    }
    FinishDeath(onCompleted);
}

void MazeEnemyBehaviour::FinishDeath(const MazeInteractionCompleted& onCompleted) {
    // Nothing after Consume touches the fields, as the owner may let go of this behaviour and its
    // view there.
    if (Owner) {
        Owner->Consume();
    }
    Maze::Active->OnEnemyKilled();
    onCompleted(true);
}

std::pair<Ref<MazeEnemyBehaviour>, Handle<MazeViewEnemy>>
MazeEnemyBehaviourCreator::CreateEnemy(MazeArenaObject& owner) {
    const Ref<MazeEnemyBehaviour> behaviour = New<MazeEnemyBehaviour>();
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    // Copied, so a later SetLevel on the behaviour leaves the creator's level as it was.
    behaviour->Level = Level;
    behaviour->View = View;
    if (View) {
        LinkInteractionReceiver(owner, Handle<engine::SceneObject>(&View->GetSceneObject()));
    }
    return {behaviour, View};
}

MazeBehaviourPair MazeEnemyBehaviourCreator::Create(MazeArenaObject& owner) {
    const auto [behaviour, view] = CreateEnemy(owner);
    return {behaviour, view ? Handle<engine::SceneObject>(&view->GetSceneObject()) : Handle<engine::SceneObject>{}};
}

void MazeEnemyBehaviourCreator::Flip() {
    if (View) {
        View->FlipDirection();
    }
}

void MazeEnemyBehaviourCreator::RefreshLevelLabel() {
    if (View) {
        View->RefreshLevel(Level);
    }
}

MazeBehaviourPair MazeEnemyBehaviourSpawner::Spawn(MazeArenaObject& owner, Handle<engine::Transform> parent) const {
    const Handle<engine::Transform> under = parent ? parent : Handle<engine::Transform>(&owner.GetTransform());
    const Handle<MazeViewEnemy> view = engine::Instantiate(ViewTemplate, under);
    if (EnemySprite) {
        view->SetSprite(EnemySprite);
    }
    view->SetFacingDirection(FacingLeft ? -1.0f : 1.0f);
    const Ref<MazeEnemyBehaviour> behaviour = New<MazeEnemyBehaviour>();
    behaviour->Owner = Handle<MazeArenaObject>(&owner);
    behaviour->Level = Level;
    behaviour->View = view;
    const Handle<engine::SceneObject> viewObject(&view->GetSceneObject());
    LinkInteractionReceiver(owner, viewObject);
    return {behaviour, viewObject};
}

}

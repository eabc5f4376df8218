/*
 * Delays an animation until the battle has loaded, then removes its object. WhenCreated either
 * plays at once or freezes the animator and waits for the load event, which leads to the same
 * Play.
 */
#include "meta/campaign/views/PlayAnimatorOnBattleLoaded.h"

#include "core/routines/Wait.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/Describe.h"
#include "meta/profile/Game.h"

namespace game {

DESCRIBE(PlayAnimatorOnBattleLoaded, Component) {
    FIELD(Animator);
    FIELD(DestroyDelay).Optional();
}

void PlayAnimatorOnBattleLoaded::WhenCreated() {
    if (!Game::Loading()) {
        Play();
        return;
    }
    // Speed zero holds the animation at its current pose until Play sets it back to one.
    Animator->Speed = 0.0f;
    Game::OnBattleLoaded().Add(this, &PlayAnimatorOnBattleLoaded::Play);
    _subscribed = true;
}

void PlayAnimatorOnBattleLoaded::Play() {
    // Unsubscribing first keeps a later battle load from starting the animation and the removal
    // again.
    Unsubscribe();
    Animator->Speed = 1.0f;
    StartRoutine(DestroyLater());
}

/// The delay runs on real time, whatever the battle's speed.
Routine PlayAnimatorOnBattleLoaded::DestroyLater() {
    co_yield Wait::Realtime(DestroyDelay);
    Destroy(Handle<SceneItem>(&GetSceneObject()));
}

void PlayAnimatorOnBattleLoaded::Unsubscribe() {
    if (_subscribed) {
        Game::OnBattleLoaded().Remove(this, &PlayAnimatorOnBattleLoaded::Play);
        _subscribed = false;
    }
}

void PlayAnimatorOnBattleLoaded::WhenDestroyed() {
    // Covers an object destroyed before the load ends, whose handler would otherwise stay
    // registered.
    Unsubscribe();
}

}

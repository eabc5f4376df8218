/*
 * Animates maze fights as lunges in which an attacker draws back, strikes and returns, with a
 * callback at the moment of contact. PlayHeroAttack runs one lunge by the hero. PlayAttack does
 * the same and, if the hero loses, adds the target's lunge back, the hero's dead look and the info
 * screen, seen through a locked close-up camera. Both rest on DoPlayAttackSequence, which chains
 * three DoPhase moves and tests its handles again after waits, since a fighter can vanish between
 * frames.
 */
#include "modes/maze/effects/MazeAttackEffectPlayer.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "meta/menu/UI.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/hero/MazeHeroView.h"
#include "modes/maze/world/Maze.h"

#include <algorithm>
#include <memory>

namespace game {

DESCRIBE(MazeAttackEffectPlayer, Component) {
    FIELD(AttackBackTime);
    FIELD(AttackHitTime);
    FIELD(AttackReturnTime);
    FIELD(AttackHitOffset);
    FIELD(AttackBackDistance);
    FIELD(AttackBackCurve);
    FIELD(AttackHitCurve);
    FIELD(AttackReturnCurve);
    FIELD(HeroDeathDelay);
    FIELD(HitFxTemplate).Optional();
    FIELD(HeroDeathFxTemplate).Optional();
}

namespace {

// Below this distance the two fighters count as standing on one point.
constexpr float SamePoint = 1e-5f;

Handle<MazeHero> LiveHero() {
    return Maze::Active ? Maze::Active->Hero : nullptr;
}

// Null without a live hero, which DoPlayAttackSequence takes as having no attacker and ends at
// once.
Handle<engine::Transform> HeroTransform() {
    const Handle<MazeHero> hero = LiveHero();
    return hero ? Handle<engine::Transform>(hero->GetTransform()) : nullptr;
}

}

MazeCamera& MazeAttackEffectPlayer::Camera() const {
    return *Maze::Active->Camera;
}

void MazeAttackEffectPlayer::PlayAttack(Handle<engine::Transform> target, Handle<engine::Transform> hitFxContainer,
                                        bool heroWins, Callback onHit, Callback onCompleted) {
    StartRoutine(DoFight(this, target, hitFxContainer, heroWins, std::move(onHit), std::move(onCompleted)));
}

void MazeAttackEffectPlayer::PlayHeroAttack(Handle<engine::Transform> target, Handle<engine::Transform> hitFxContainer,
                                            Callback onHit, Callback onCompleted) {
    StartRoutine(DoHeroAttack(this, target, hitFxContainer, std::move(onHit), std::move(onCompleted)));
}

void MazeAttackEffectPlayer::SpawnHitFx(const Handle<engine::Transform>& container) const {
    if (HitFxTemplate && container) {
        Instantiate(HitFxTemplate, container);
    }
}

// --- The lunge ------------------------------------------------------------------------------------------------------

Routine MazeAttackEffectPlayer::DoPhase(Handle<engine::Transform> attacker, Vector3 from, Vector3 to, float duration,
                                        Curve curve) {
    // A duration of 0 skips the loop, so there is no division by it and the attacker lands on the
    // end point at once.
    for (float elapsed = 0.0f; elapsed < duration; elapsed += Time::Delta()) {
        if (!attacker) {
            co_return;
        }
        const float k = std::clamp(curve.Evaluate(elapsed / duration), 0.0f, 1.0f);
        attacker->SetPosition(from + (to - from) * k);
        co_yield NextFrame;
    }
    // The loop can stop short of the end: with a duration of 0.3 s and frames of 0.2 s, its last
    // step is at two thirds.
    if (attacker) {
        attacker->SetPosition(to);
    }
}

Routine MazeAttackEffectPlayer::DoPlayAttackSequence(Handle<MazeAttackEffectPlayer> player,
                                                     Handle<engine::Transform> attacker,
                                                     Handle<engine::Transform> target, Callback onHit) {
    if (!attacker || !target) {
        co_return;
    }
    const Vector3 start = attacker->Position();
    const Vector3 targetPosition = target->Position();
    // Points from the target to the attacker. With the start at X 0, the target at 4, a back
    // distance of 1 and a hit offset of 0.5, the direction is -1, so the attacker draws back to -1
    // and strikes at 3.5.
    const Vector3 offset = start - targetPosition;
    const float distance = offset.Magnitude();
    // A zero direction avoids dividing by almost nothing; the attacker then stays put in the first
    // phase and strikes at the target's own position.
    const Vector3 direction = distance < SamePoint ? Vector3() : offset / distance;
    const Vector3 back = start + direction * player->AttackBackDistance;
    const Vector3 hit = targetPosition + direction * player->AttackHitOffset;
    co_yield DoPhase(attacker, start, back, player->AttackBackTime, player->AttackBackCurve);
    if (!attacker) {
        co_return;
    }
    co_yield DoPhase(attacker, back, hit, player->AttackHitTime, player->AttackHitCurve);
    // The target is tested here too, so onHit runs only while both fighters exist.
    if (!attacker || !target) {
        co_return;
    }
    if (onHit) {
        onHit();
    }
    co_yield DoPhase(attacker, hit, start, player->AttackReturnTime, player->AttackReturnCurve);
}

// --- Fights ---------------------------------------------------------------------------------------------------------

Routine MazeAttackEffectPlayer::DoHeroAttack(Handle<MazeAttackEffectPlayer> player, Handle<engine::Transform> target,
                                             Handle<engine::Transform> hitFxContainer, Callback onHit,
                                             Callback onCompleted) {
    const Callback strike = [player, hitFxContainer, onHit] {
        player->SpawnHitFx(hitFxContainer);
        if (onHit) {
            onHit();
        }
    };
    co_yield DoPlayAttackSequence(player, HeroTransform(), target, strike);
    // Also reached when the lunge broke off early for want of a fighter, so the caller still hears
    // of the end.
    if (onCompleted) {
        onCompleted();
    }
}

Routine MazeAttackEffectPlayer::DoFight(Handle<MazeAttackEffectPlayer> player, Handle<engine::Transform> target,
                                        Handle<engine::Transform> hitFxContainer, bool heroWins, Callback onHit,
                                        Callback onCompleted) {
    const Handle<MazeHero> hero = LiveHero();
    const Handle<engine::Transform> heroTransform = HeroTransform();
    if (!heroWins && heroTransform && target) {
        const Vector3 middle = (heroTransform->Position() + target->Position()) * 0.5f;
        // The switch must precede the lock, because SetCloseUpCameraActive does nothing on a
        // locked camera. The lock then keeps other switches and drags out during the fight.
        player->Camera().SetCloseUpCameraActive(middle);
        player->Camera().CameraLocker.Lock(player);
    }
    const Callback strike = [player, hitFxContainer, onHit] {
        player->SpawnHitFx(hitFxContainer);
        if (onHit) {
            onHit();
        }
    };
    co_yield DoPlayAttackSequence(player, heroTransform, target, strike);
    // A won fight ends here, having taken no close-up and no lock.
    if (heroWins) {
        if (onCompleted) {
            onCompleted();
        }
        co_return;
    }
    const Handle<MazeHeroView> view = hero ? hero->View : nullptr;
    // Shared because strikeBack fills it during the later lunge and this routine reads it
    // afterwards. It stays empty if the blow never lands or no death effect is set.
    const auto deathFx = std::make_shared<Handle<engine::SceneObject>>();
    const Callback strikeBack = [player, view, deathFx] {
        if (!view) {
            return;
        }
        player->SpawnHitFx(view->HitFxContainer);
        if (view->NotDeadContainer) {
            view->NotDeadContainer->SetActive(false);
        }
        if (view->DeadContainer) {
            view->DeadContainer->SetActive(true);
            if (player->HeroDeathFxTemplate) {
                *deathFx = Instantiate(player->HeroDeathFxTemplate, view->DeadContainer->GetTransform());
            }
        }
    };
    // The same lunge with the roles swapped; the hero's look changes at contact, not at the start.
    co_yield DoPlayAttackSequence(player, target, heroTransform, strikeBack);
    co_yield WaitSeconds(player->HeroDeathDelay);
    // Opened while the hero still looks dead; the living look comes back only after this call.
    UI::OpenMazeInfo();
    if (*deathFx) {
        Destroy(*deathFx);
    }
    if (view && view->NotDeadContainer) {
        view->NotDeadContainer->SetActive(true);
    }
    if (view && view->DeadContainer) {
        view->DeadContainer->SetActive(false);
    }
    // Must come before SetFollowCameraActive, which does nothing while the camera is locked.
    player->Camera().CameraLocker.Unlock(player);
    player->Camera().SetFollowCameraActive();
    // Comes last, so the callback finds the hero's look restored and this fight's camera lock
    // released.
    if (onCompleted) {
        onCompleted();
    }
}

}

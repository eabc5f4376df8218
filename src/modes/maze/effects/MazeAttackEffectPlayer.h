#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class SceneObject;
}

namespace game {

class MazeCamera;
class MazeEnemy;

/// Shows the maze's fights, which the levels have already decided: the attacker lunges at its target in three timed
/// phases (draw back, strike, return) and a hit effect bursts on the struck figure. A lost fight is shown in close-up:
/// the enemy strikes back, the hero lies dead for a moment and the maze's rules open.
class MazeAttackEffectPlayer final : public Component {
public:
    float AttackBackTime = 0.12f;     ///< Seconds.
    float AttackHitTime = 0.08f;      ///< Seconds.
    float AttackReturnTime = 0.18f;   ///< Seconds.
    float AttackHitOffset = 0.9f;     ///< From the target's centre towards the attacker, world units.
    float AttackBackDistance = 0.4f;  ///< Away from the target, world units.
    Curve AttackBackCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    Curve AttackHitCurve = Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    Curve AttackReturnCurve = Curve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float HeroDeathDelay = 1.2f;                      ///< Seconds the dead hero is shown.
    Handle<engine::SceneObject> HitFxTemplate;        ///< Optional.
    Handle<engine::SceneObject> HeroDeathFxTemplate;  ///< Optional: spawned under the hero view's DeadContainer.

    MazeCamera& Camera() const;

    /// A first-family enemy's fight: the target is its transform and its hit container.
    void PlayAttack(Handle<MazeEnemy> enemy, bool heroWins, Callback onHitEnemy, Callback onCompleted);
    /// The same for any figure.
    void PlayAttack(Handle<engine::Transform> target, Handle<engine::Transform> hitFxContainer, bool heroWins,
                    Callback onHit, Callback onCompleted);
    /// Only the hero's strike.
    void PlayHeroAttack(Handle<engine::Transform> target, Handle<engine::Transform> hitFxContainer, Callback onHit,
                        Callback onCompleted);

    /// The lunge of `attacker` at `target`, with onHit at the strike. Ends early when either goes.
    static Routine DoPlayAttackSequence(Handle<MazeAttackEffectPlayer> player, Handle<engine::Transform> attacker,
                                        Handle<engine::Transform> target, Callback onHit);

private:
    static Routine DoHeroAttack(Handle<MazeAttackEffectPlayer> player, Handle<engine::Transform> target,
                                Handle<engine::Transform> hitFxContainer, Callback onHit, Callback onCompleted);
    static Routine DoFight(Handle<MazeAttackEffectPlayer> player, Handle<engine::Transform> target,
                           Handle<engine::Transform> hitFxContainer, bool heroWins, Callback onHit,
                           Callback onCompleted);
    static Routine DoPhase(Handle<engine::Transform> attacker, Vector3 from, Vector3 to, float duration, Curve curve);
    void SpawnHitFx(const Handle<engine::Transform>& container) const;
};

}

/*
 * Drives one enemy on the traveling road from a single clock, LivingTime. Initialize builds the
 * view and resets the state, and DoUpdate must then be called every frame. Until
 * SpawnToKillEnemyTime the enemy walks between the two points; after it, the same position formula
 * adds the knockback while the death curves play. The timing and curves of the death come from the
 * battle config, with fallbacks when there is none.
 */
#include "meta/modes/traveling/EnemyViewInTraveling.h"

#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UnitView.h"
#include "battle/units/unit/DeathLook.h"
#include "engine/animation/Animator.h"
#include "engine/math/Random.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "meta/profile/Game.h"
#include "meta/profile/GameConfig.h"

#include <algorithm>

namespace game {

namespace {

/// Enemies face right in battle; on the road they come from the right.
const Vector3 FacingLeft = {-1.0f, 1.0f, 1.0f};

// Looked up on each call and never stored; null means that the callers use their fallback values.
const BattleConfig::EffectsConfig* Effects() {
    const Ref<GameConfig>& config = Game::Config();
    return config && config->Battle ? &config->Battle->Effects : nullptr;
}

}

DESCRIBE(EnemyViewInTraveling, Component) {
    FIELD(EnemySpawnPoint).Optional();
    FIELD(EnemyKillPoint).Optional();
    FIELD(SpawnToKillEnemyTime).Optional();
    FIELD(KnockbackPower).Optional();
}

void EnemyViewInTraveling::Initialize(const EnemyConfig& config, int goldReward) {
    GetTransform().SetLocalScale(FacingLeft);
    if (const Handle<UnitView> original = config.GetUnitView()) {
        const engine::Random::Aside aside;
        View = Instantiate(original, Handle<Transform>(&GetTransform()));
        View->GetTransform().SetLocalPosition({});
        View->GetTransform().SetLocalScale(Vector3::One * config.GetViewScale());
        for (const Handle<engine::Animator>& animator :
             View->GetComponentsInChildren<engine::Animator>(Inactive::Include)) {
            // Keeps the walk animation at its normal speed when the game's time scale is changed
            // or stopped.
            animator->UpdateMode = engine::AnimatorUpdate::Unscaled;
        }
        View->CollectTickables();
    }
    // Points right, back the way the enemy came. A power of 10 with a factor of 1.5 gives 15 units
    // a second.
    KnockbackVelocity = Vector2(1.0f, 0.0f) * KnockbackPower * KnockbackSpeedFactor();
    WasAttacked = false;
    WasDropRewards = false;
    GoldReward = goldReward;
    LivingTime = 0.0f;
    // Needs LivingTime at 0, or the enemy would appear part of the way down the road.
    PlaceOnTheRoad(0.0f);
}

void EnemyViewInTraveling::DoUpdate(float deltaTime) {
    if (View) {
        View->UpdateTickables(deltaTime);
    }
    LivingTime += deltaTime;
    // Seconds since the kill, 0 while still walking. With a kill time of 4, a LivingTime of 4.5
    // gives 0.5, and at 15 units a second a push of 7.5.
    const float dead = std::max(LivingTime - SpawnToKillEnemyTime, 0.0f);
    PlaceOnTheRoad(dead * KnockbackVelocity.X);
    if (dead > 0.0f) {
        UpdateDying(dead);
    }
}

/// Walks from the spawn point to the kill point, plus the push of the hit that killed it.
void EnemyViewInTraveling::PlaceOnTheRoad(float pushed) {
    // A quarter of the way after 1 of 4 seconds: from X 8 to X 0 that is X 6. A time of 0 puts the
    // enemy at the kill point at once and avoids the division.
    const float walked = SpawnToKillEnemyTime > 0.0f ? std::clamp(LivingTime / SpawnToKillEnemyTime, 0.0f, 1.0f) : 1.0f;
    Vector3 position = GetTransform().LocalPosition();
    position.X = SpawnX() + (KillX() - SpawnX()) * walked + pushed;
    GetTransform().SetLocalPosition(position);
}

/// Past the kill point the enemy blinks, shrinks and dissolves on the battle's curves.
void EnemyViewInTraveling::UpdateDying(float dead) {
    const float progress = DeathTime() > 0.0f ? std::min(dead / DeathTime(), 1.0f) : 1.0f;
    // Multiplied into FacingLeft to keep the mirrored X: a death scale of 0.5 gives (-0.5, 0.5,
    // 0.5).
    GetTransform().SetLocalScale(FacingLeft * DeathScale(progress));
    if (!View) {
        return;
    }
    const BattleConfig::EffectsConfig* effects = Effects();
    const Color blink = effects ? effects->BlinkSettings.Color : Color::White;
    DeathLook::Show(*View, blink.WithAlpha(DeathBlink(progress)), DeathDissolve(progress));
    View->UpdateMaterialData(GetTransform().Position());
}

float EnemyViewInTraveling::SpawnX() const {
    // Local coordinates, as in PlaceOnTheRoad, so the points must share the enemy's parent for the
    // positions to agree.
    return EnemySpawnPoint ? EnemySpawnPoint->LocalPosition().X : 0.0f;
}

float EnemyViewInTraveling::KillX() const {
    return EnemyKillPoint ? EnemyKillPoint->LocalPosition().X : 0.0f;
}

float EnemyViewInTraveling::DeathTime() {
    const BattleConfig::EffectsConfig* effects = Effects();
    return effects ? effects->DeathTime : 0.0f;
}

float EnemyViewInTraveling::KnockbackSpeedFactor() {
    const BattleConfig::EffectsConfig* effects = Effects();
    return effects ? effects->DeathKnockbackSpeedFactor : 0.0f;
}

float EnemyViewInTraveling::DeathScale(float progress) {
    const BattleConfig::EffectsConfig* effects = Effects();
    return effects ? effects->DeathScale.Evaluate(progress) : 1.0f;
}

float EnemyViewInTraveling::DeathDissolve(float progress) {
    const BattleConfig::EffectsConfig* effects = Effects();
    // Without effect settings DeathTime is 0 and progress jumps to 1, so the enemy counts as fully
    // dissolved right after the kill time.
    return effects ? effects->DeathDissolve.Evaluate(progress) : progress;
}

float EnemyViewInTraveling::DeathBlink(float progress) {
    const BattleConfig::EffectsConfig* effects = Effects();
    return effects ? effects->DeathBlink.Evaluate(progress) : 0.0f;
}

}

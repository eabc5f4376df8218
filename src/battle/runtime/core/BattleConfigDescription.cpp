/*
 * Tells the engine's reflection which members of the battle settings it knows, the nested blocks
 * first and the asset that holds them last. A reference marked Optional may be left empty, and the
 * code that uses it has to cope with that. In the asset itself the references without the mark are
 * the standard hero, the unit body, the ultimates, the default enemy power table and the meta
 * handler. A member that is not listed here is run-time state and no setting.
 */
#include "battle/runtime/core/BattleConfig.h"

#include "battle/runtime/arena/AllArenaFeaturesConfig.h"
#include "battle/runtime/arena/ArenaBackgroundShapeReplaceConfig.h"
#include "battle/runtime/core/IBattleModule.h"
#include "battle/runtime/core/IMetaHandler.h"
#include "battle/runtime/hero/BattleHeroConfig.h"
#include "battle/runtime/hero/BattleRollbackChainLevelUps.h"
#include "battle/runtime/hud/BattlePauseUI.h"
#include "battle/runtime/hud/BattleStartTimerCountdownUI.h"
#include "battle/runtime/hud/BattleUnpauseTimerCountdownUI.h"
#include "battle/runtime/hud/MarksOnScreenUI.h"
#include "battle/runtime/hud/SpeechUI.h"
#include "battle/runtime/hud/UltimatesConfig.h"
#include "battle/runtime/hud/UnitTextBubbleUI.h"
#include "battle/runtime/spawning/EnemyPowerConfig.h"
#include "battle/units/UnitHealthChangeFx.h"
#include "battle/units/UnitRigidbody.h"
#include "battle/units/UnitRigitbodyPreview.h"
#include "battle/units/effects/DropItemConfig.h"
#include "battle/units/effects/IUnitDrop.h"
#include "core/components/camera/CameraShaker.h"
#include "core/pools/ReturnToSceneObjectPoolWithDelay.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "presentation/shapes/Environment.h"

namespace game {

DESCRIBE(BattleConfig::Variable) {
    FIELD(Name);
    FIELD(Value);
}

// The unit references and the numbers are expected in each configuration, while the icon and the
// drop items may be missing. Battle::CreateDrop takes its item by reference, so a caller has to
// test for an empty one first.
DESCRIBE(BattleConfig::DropConfig) {
    FIELD(DropUnit);
    FIELD(DropUnitDiamond);
    FIELD(LooterUnit);
    FIELD(LooterUnitDiamond);
    FIELD(GoldCollectedConidtionIcon).Optional();
    FIELD(Gold).Optional();
    FIELD(Gems).Optional();
    FIELD(Reward).Optional();
    FIELD(UltimateBonus).Optional();
    FIELD(UltimateBonusColletable).Optional();
    FIELD(BossDrop).Optional();
    FIELD(DropStartSpeed);
    FIELD(DropAceleration);
    FIELD(CoinDropDistance);
    FIELD(PauseBetweenDrop);
    FIELD(UnitDropMaxCountPercent);
}

// These are layer numbers and not bit masks: HeroMask() builds its mask from Hero when asked.
// PlayerMask is the one value stored as a mask.
DESCRIBE(BattleConfig::LayersConfig) {
    FIELD(Hero);
    FIELD(Ally);
    FIELD(Enemy);
    FIELD(EnemyNoCollision);
    FIELD(HeroTrigger);
    FIELD(EnemyTrigger);
    FIELD(HeroTriggerPlusDefault);
    FIELD(EnemyTriggerPlusDefault);
    FIELD(CollisionWithDefault);
    FIELD(Environment);
    FIELD(NotObstacleTag);
    FIELD(PlayerMask);
}

// Not the game::BattleStats that counts what a hero does in a battle: this nested type holds fixed
// numbers alone.
DESCRIBE(BattleConfig::BattleStats) {
    FIELD(DefenceCoefficient);
    FIELD(DefenceDamageRemoveCap);
    FIELD(KnockbackTime);
}

DESCRIBE(BattleConfig::EffectsConfig) {
    FIELD(BlinkSettings);
    FIELD(HeroBlinkSettings);
    FIELD(WaveCompleteFx).Optional();
    // The two times follow each other. With their defaults of 2 and 1 the drops are collected
    // after 2 seconds, and the final stretch ends after 3.
    FIELD(WaveCompleteCollectTime);
    FIELD(WaveCompleteFinalTime);
    // At its default of 0 the drops vanish without their effect.
    FIELD(WaveCompleteDropDestroyFxCount);
    FIELD(WaveCompleteDropDestroyDelay);
    FIELD(WaveCompleteUnitDestroyTime);
    FIELD(WaveCompleteUnitDestoryFx).Optional();
    FIELD(DeathTime);
    FIELD(DeathKnockbackSpeedFactor);
    FIELD(DeathScale);
    FIELD(DeathDissolve);
    FIELD(DeathBlink);
    FIELD(BossMusicFadeTime);
    FIELD(BossCameraOrthoSize);
    FIELD(BossCameraOffset);
    FIELD(BossCameraTime);
    FIELD(BossDeathTime);
    FIELD(BossDissolveTime);
    FIELD(BossDeathDissolve);
    FIELD(BossDeathBlink);
    FIELD(BossDeathBlinkTime);
    // Starts with an alpha of 0, so a visible tint has to come from the asset.
    FIELD(BossDeathBlinkColor);
    FIELD(HeroDeathTime);
    FIELD(InstantKill).Optional();
    FIELD(DodgeFx).Optional();
    FIELD(CriticalDamageFx).Optional();
    FIELD(DamageFx).Optional();
    FIELD(HealFx).Optional();
    FIELD(HealFxInterval);
}

DESCRIBE(BattleConfig::TestConfig) {
    FIELD(TimeScale);
}

DESCRIBE(BattleConfig::OptimizationData) {
    FIELD(DamageEffectsCount);
    FIELD(UnitsUpdateCount);
    FIELD(AreaUpdateCount);
}

// Unlike the templates of the HUD, this one is not optional, since an entry exists only to have
// Count copies of its template made.
DESCRIBE(BattleConfig::PoolConfig::Prealocated) {
    FIELD(Template);
    FIELD(Count);
}

DESCRIBE(BattleConfig::PoolConfig::DirectProjectilePool) {
    FIELD(Enabled);
    FIELD(Exclude);
}

DESCRIBE(BattleConfig::PoolConfig) {
    FIELD(Templates);
    FIELD(OffscreenPosition);
    FIELD(DirectProjectilePools);
}

DESCRIBE(BattleConfig::UIs) {
    FIELD(BattleCompletedUI).Optional();
    FIELD(BattleCompletedPVPUI).Optional();
    FIELD(BattlePauseUI).Optional();
    FIELD(UltimateTutorialUI).Optional();
    FIELD(BattleUnpauseTimerUI).Optional();
    FIELD(WaveProgress).Optional();
    // The place in the list is the meaning: an entry is found by the number of its
    // CameraShaker::Force, so inserting or reordering entries changes which shake a force gets.
    FIELD(CameraShakeConfigs);
    FIELD(UnitTextBubbleUI).Optional();
    FIELD(SpeechUI).Optional();
    FIELD(TutorialArrow).Optional();
    FIELD(BattleStartTimerUI).Optional();
    // Both countdowns start at 1 second, so switching one off takes a negative value and not just
    // a missing one.
    FIELD(PvpStartCountdownSeconds);
    FIELD(ClanWarStartCountdownSeconds);
}

DESCRIBE(BattleConfig, Asset) {
    FIELD(BalanceSheetId);
    FIELD(BattleHero);
    FIELD(ArcherHero).Optional();
    FIELD(VirusLabHero).Optional();
    // With prices of 10 and 20 the first revive costs 10, as there were 0 before it, and the
    // second costs 20.
    FIELD(HeroRevivePrice);
    FIELD(UnitRigidbody);
    FIELD(UnitRigitbodyPreview).Optional();
    FIELD(EnemyAvoidObstacleRadius);
    FIELD(ShowMarksWhenEnemyCount);
    FIELD(EnemyMark).Optional();
    FIELD(AllArenaFeatures).Optional();
    FIELD(Ultimates);
    FIELD(RollbackLevelUps).Optional();
    // EnemyPowerConfig is left out of this list because SelectEnemyPower sets it at run time.
    // EnemyPower() falls back on the default table, which is why only the two test tables may be
    // empty.
    FIELD(EnemyPowerDefault);
    FIELD(EnemyPowerTest).Optional();
    FIELD(EnemyPowerTestA).Optional();
    FIELD(ShapeReplaceConfig).Optional();
    FIELD(DistanceBetweenArenas);
    // A variable named Speed with the value 3 reaches the battle as both Speed and Base_Speed, so
    // two entries must not share a name.
    FIELD(Variables);
    FIELD(Drop);
    FIELD(Layers);
    FIELD(Stats);
    FIELD(Effects);
    FIELD(DefaultEnvironment).Optional();
    FIELD(DefaultSpriteMaterial).Optional();
    FIELD(DefaultMeshMaterial).Optional();
    FIELD(Tests);
    FIELD(Optimizations);
    // Needs no Optional mark even where an asset says nothing about it, because a new config
    // already holds a default handler.
    FIELD(Meta);
    FIELD(Pool);
    FIELD(UI);
    FIELD(Modules);
}

// The interface has no settings of its own; the Meta field above refers to it.
DESCRIBE(IMetaHandler) {}

}

/*
 * Fixes the text of each battle profiler marker in one place, grouped into namespaces by subject.
 * Nothing ties a constant's name to its text: a misspelt constant fails to compile, but a changed
 * string does not, and whatever looks for the old text stops matching. The prefixes do not follow
 * the namespaces exactly, so filter by the text and not by the group. All but the two
 * `ProfTypedMarkers` are inline constexpr, which gives the whole program one constant object for
 * each.
 */
#pragma once

#include "core/logging/Prof.h"

namespace game {

// The fixed names under which a profiler sees the battle.

/// The stages of the battle's step.
namespace ProfMarkersBattle {
inline constexpr ProfMark ArenaUpdate{"Battle.Arena.Update"};
// The logic and physics stages of the units have separate markers, so their costs can be told
// apart.
inline constexpr ProfMark UnitsUpdateLogic{"Battle.Units.UpdateLogic"};
inline constexpr ProfMark UnitsUpdatePhysics{"Battle.Units.UpdatePhysics"};
inline constexpr ProfMark AffectAreasUpdate{"Battle.AffectAreas.Update"};
inline constexpr ProfMark BehavioursUpdate{"Battle.Behaviours.Update"};
inline constexpr ProfMark PhysicsSimulate{"Battle.Physics2D.Simulate"};
inline constexpr ProfMark UnitsRemoveAll{"Battle.Units.RemoveAll"};
inline constexpr ProfMark DropsRemoveAll{"Battle.Drops.RemoveAll"};
// The text says "SpawnMarks", unlike the constant, and matches the prefix of the `SpawnMarks`
// counter.
inline constexpr ProfMark SpawnProfMarksUpdate{"Battle.SpawnMarks.Update"};
inline constexpr ProfMark TargetsUpdate{"Battle.Targets.Update"};
inline constexpr ProfMark ModulesUpdate{"Battle.Modules.Update"};
inline constexpr ProfMark LevelGoalsBattleTick{"Battle.LevelGoals.BattleTick"};
// Spelt "DeathUnits" here but "DeadUnits" in the counter's text, so one search does not find both.
inline constexpr ProfMark DeathUnitsUpdate{"Battle.DeathUnits.Update"};
inline constexpr ProfMark GetValidTarget{"Battle.GetValidTarget"};
inline constexpr ProfMark CreateUnit{"Battle.CreateUnit"};
inline constexpr ProfMark HandleUnitDeath{"Battle.HandleUnitDeath"};
}

/// A unit's ticks, health and status effects.
namespace ProfMarkersUnit {
// This group uses several prefixes, among them "Unit.", "UnitHealth." and "StatusEffect.", so a
// filter on "Unit." shows only a part of it.
inline constexpr ProfMark EffectsUpdate{"Unit.Effects.Update"};
inline constexpr ProfMark TargetUpdate{"Unit.Target.Update"};
inline constexpr ProfMark DistanceDir{"Unit.DistanceDir"};
inline constexpr ProfMark BehaviourTree{"Unit.BehaviourTree"};
inline constexpr ProfMark Updatables{"Unit.Updatables"};
// Holds just a prefix, ending in a dot, where its neighbours hold a full name. It is not
// constexpr, so it can change at run time, and being inline it is still one object for the whole
// program.
inline ProfTypedMarkers UpdatableTypes{"Upd."};
inline constexpr ProfMark MoveUpdate{"Unit.Move.Update"};
inline constexpr ProfMark StatusEffectsUpdate{"UnitStatusEffects.Update"};
inline constexpr ProfMark ShowDamageFx{"UnitHealth.ShowDamageFx"};
inline constexpr ProfMark NavMapCalculateDistanceMap{"Unit.NavDistanceMap"};
inline constexpr ProfMark WeaponController{"Unit.WeaponController"};
inline constexpr ProfMark ReceiveDamage{"UnitHealth.ReceiveDamage"};
// The prefix is singular here and plural in `StatusEffectsUpdate`, so "StatusEffect." does not
// match that marker.
inline constexpr ProfMark StatusEffectPeriodic{"StatusEffect.PeriodicAction"};
inline constexpr ProfMark StatusEffectEndCondition{"StatusEffect.EndCondition"};
// These two drop the "UnitHealth." prefix that `ReceiveDamage` has, so a filter on that prefix
// hides them.
inline constexpr ProfMark ReceiveDamageDefence{"ReceiveDamage.Defence"};
inline constexpr ProfMark ReceiveDamageEvents{"ReceiveDamage.Events"};
}

/// Projectiles, their creation and their hits.
namespace ProfMarkersProjectile {
inline constexpr ProfMark HandleCollision{"DirectProjectile.HandleCollision"};
// A filter on "DirectProjectile" also finds this marker, but one on "DirectProjectile." with the
// dot does not.
inline constexpr ProfMark CreateProjectile{"DirectProjectileWeaponConfig.CreateProjectile"};
inline constexpr ProfMark DirectProjectileUpdate{"DirectProjectile.Update"};
inline constexpr ProfMark DirectProjectileComponents{"DirectProjectile.Components"};
// A prefix-only object like `UpdatableTypes`, with a prefix of its own so that the two sets of
// names cannot mix.
inline ProfTypedMarkers ComponentTypes{"ProjC."};
inline constexpr ProfMark DirectProjectileCast{"DirectProjectile.CastIfFastMoving"};
inline constexpr ProfMark BoomerangUpdatePosition{"BoomerangProjectile.UpdatePosition"};
inline constexpr ProfMark MeleeHitUnits{"MeleeProjectile.HitUnits"};
// Easily confused with the next marker, "Projectile.OnUnitHit.Invoke". They are separate entries,
// so check the whole text when comparing timings.
inline constexpr ProfMark InvokeOnUnitHit{"Projectile.InvokeOnUnitHit"};
inline constexpr ProfMark OnUnitHitInvoke{"Projectile.OnUnitHit.Invoke"};
inline constexpr ProfMark OnProjectileHitInvoke{"Projectile.OnProjectileHit.Invoke"};
inline constexpr ProfMark ProjectileKnockback{"Projectile.Knockback"};
// The four "CreateProjectile." names divide creation into parts. `CreateProjectile` above is a
// marker of its own with a different prefix.
inline constexpr ProfMark CreateProjectileSpawn{"CreateProjectile.Spawn"};
inline constexpr ProfMark CreateProjectileConfigApply{"CreateProjectile.ConfigApply"};
inline constexpr ProfMark CreateProjectileCreateActions{"CreateProjectile.CreateActions"};
inline constexpr ProfMark CreateProjectileAdditionalCreateActions{"CreateProjectile.AdditionalCreateActions"};
// The four "Init.Apply." names do not mention projectiles, so a filter on "Projectile" misses
// them.
inline constexpr ProfMark InitApplyBonuses{"Init.Apply.BonusesAccess"};
inline constexpr ProfMark InitApplyCheckWalls{"Init.Apply.CheckWalls"};
inline constexpr ProfMark InitApplyDamage{"Init.Apply.DamageCalc"};
inline constexpr ProfMark InitApplyKnockback{"Init.Apply.Knockback"};
inline constexpr ProfMark DamageOnHitApply{"DamageOnHit.Apply"};
}

/// Weapons, aiming and target finders.
namespace ProfMarkersWeapon {
inline constexpr ProfMark NearestEnemyGetTargets{"NearestEnemy.GetTargets"};
inline constexpr ProfMark WeaponUpdate{"Weapon.Update"};
inline constexpr ProfMark WeaponAimUpdate{"WeaponAim.Update"};
inline constexpr ProfMark HasWall{"UnitTargetsBase.HasWall"};
inline constexpr ProfMark RangedWeaponGetTargets{"RangedWeapon.GetTargets"};
inline constexpr ProfMark RangedWeaponAttack{"RangedWeapon.Attack"};
inline constexpr ProfMark RangedWeaponProjectileInit{"RangedWeapon.ProjectileInit"};
// A search for "Weapon." anywhere in the text also returns the "RangedWeapon." markers; matching
// it only at the start does not.
inline constexpr ProfMark ShootStatBonuses{"Weapon.ShootStatBonuses"};
inline constexpr ProfMark ShootOverrides{"Weapon.ShootOverrides"};
inline constexpr ProfMark ShootInitActions{"Weapon.ShootInitActions"};
inline constexpr ProfMark SortTargets{"UnitTargetsBase.SortTargets"};
inline constexpr ProfMark BuildTargetList{"NearestEnemy.BuildTargetList"};
}

/// Areas of effect.
namespace ProfMarkersArea {
// These texts use the singular "AffectArea.", while the battle's own stage is
// "Battle.AffectAreas.Update".
inline constexpr ProfMark AffectAreaManualScan{"AffectArea.ManualScan"};
inline constexpr ProfMark AffectAreaEnter{"AffectArea.EnterActions"};
inline constexpr ProfMark AffectAreaExit{"AffectArea.ExitActions"};
inline constexpr ProfMark AffectAreaStayAction{"AffectArea.StayAction"};
inline constexpr ProfMark AffectAreaPeriodic{"AffectArea.PeriodicAction"};
inline constexpr ProfMark AffectAreaSizeBonuses{"AffectArea.SizeBonuses"};
inline constexpr ProfMark AffectAreaApplySizeModifier{"AffectArea.ApplySizeModifier"};
inline constexpr ProfMark AffectAreaRemoveAll{"AffectArea.RemoveAll"};
// The one constant in this group without "AffectArea" in its name, although its text has that
// prefix.
inline constexpr ProfMark RepeatActions{"AffectArea.RepeatActions"};
inline constexpr ProfMark AffectAreaHasActivityTimer{"AffectArea.HasActivityTimer"};
}

/// The drop collector.
namespace ProfMarkersDrop {
// The contact callbacks below also contain "DropCollector.", but after "BattleCB.".
inline constexpr ProfMark CollectorTryCollect{"DropCollector.TryCollect"};
}

/// Waves.
namespace ProfMarkersSpawn {
// The "Wave." prefix is shared with two counters in `ProfCountersBattle`, so sorting by name puts
// them together.
inline constexpr ProfMark WaveUpdate{"Wave.Update"};
inline constexpr ProfMark SpawnProcessUpdate{"SpawnProcess.Update"};
}

/// The autoplay bot.
namespace ProfMarkersBot {
// These names have three levels, so "Bot.WallMap." selects the wall map alone and "Bot." also
// takes in the danger marker.
inline constexpr ProfMark WallMapRefresh{"Bot.WallMap.Refresh"};
inline constexpr ProfMark WallMapScan{"Bot.WallMap.EnsureScan"};
inline constexpr ProfMark WallMapReachable{"Bot.WallMap.ComputeReachable"};
inline constexpr ProfMark WallMapBuildPath{"Bot.WallMap.BuildPath"};
inline constexpr ProfMark DangerRebuild{"Bot.Danger.Rebuild"};
}

/// The tower-defence battle.
namespace ProfMarkersTurrhold {
// "TH." keeps these apart from the ordinary battle stages when matched from the start. A search
// for "Battle." anywhere in the text still finds the first two.
inline constexpr ProfMark BattleLogic{"TH.Battle.UpdateLogic"};
inline constexpr ProfMark BattlePhysics{"TH.Battle.UpdatePhysics"};
inline constexpr ProfMark PhysicsRebuild{"TH.Physics.Rebuild"};
inline constexpr ProfMark PhysicsResolveAvoidance{"TH.Physics.ResolveAvoidance"};
inline constexpr ProfMark PhysicsCheckBaseCollisions{"TH.Physics.CheckBaseCollisions"};
inline constexpr ProfMark UpdateInPeaceLogic{"TH.UpdateInPeace.Logic"};
inline constexpr ProfMark UpdateInPeacePhysics{"TH.UpdateInPeace.Physics"};
}

/// The contact callbacks of battle objects.
namespace ProfMarkersPhysicsCallbacks {
// "BattleCB." does not match a filter on "Battle.", so callbacks stay out of the list of stages.
// The underscore in a constant stands where its text has a dot.
inline constexpr ProfMark DropCollector_Enter{"BattleCB.DropCollector.Enter"};
inline constexpr ProfMark DropCollector_Exit{"BattleCB.DropCollector.Exit"};
// Projectiles have a trigger and a collision marker instead of an enter and exit pair.
inline constexpr ProfMark DirectProjectile_Trigger{"BattleCB.DirectProjectile.Trigger"};
inline constexpr ProfMark DirectProjectile_Collision{"BattleCB.DirectProjectile.Collision"};
inline constexpr ProfMark DirectProjectileExtra_Trigger{"BattleCB.DirectProjectileExtra.Trigger"};
inline constexpr ProfMark DirectProjectileExtra_Collision{"BattleCB.DirectProjectileExtra.Collision"};
inline constexpr ProfMark MeleeTargets_Enter{"BattleCB.MeleeTargets.Enter"};
inline constexpr ProfMark MeleeTargets_Exit{"BattleCB.MeleeTargets.Exit"};
inline constexpr ProfMark BoxUnitsTrigger_Enter{"BattleCB.BoxUnitsTrigger.Enter"};
inline constexpr ProfMark BoxUnitsTrigger_Exit{"BattleCB.BoxUnitsTrigger.Exit"};
inline constexpr ProfMark CircleUnitsTrigger_Enter{"BattleCB.CircleUnitsTrigger.Enter"};
inline constexpr ProfMark CircleUnitsTrigger_Exit{"BattleCB.CircleUnitsTrigger.Exit"};
// "UnitsTrigger." is also the tail of the box and circle names, so only "BattleCB.UnitsTrigger."
// selects this pair alone.
inline constexpr ProfMark UnitsTrigger_Enter{"BattleCB.UnitsTrigger.Enter"};
inline constexpr ProfMark UnitsTrigger_Exit{"BattleCB.UnitsTrigger.Exit"};
inline constexpr ProfMark UnitActionTrigger_Enter{"BattleCB.UnitActionTrigger.Enter"};
inline constexpr ProfMark UnitActionTrigger_Exit{"BattleCB.UnitActionTrigger.Exit"};
inline constexpr ProfMark TurrholdBase_Trigger{"BattleCB.TurrholdBase.Trigger"};
}

}

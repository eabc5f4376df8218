/*
 * Gives the counters of a battle their fixed names and holds three running totals. The named
 * counters are compile-time constants, while the totals are inline variables, so every source file
 * that includes this header shares one copy of them. The count functions raise the totals and
 * `SampleAll` clears them.
 */
#pragma once

#include "core/logging/Prof.h"

namespace game {

class Battle;

/// The quantities of a battle that a profiler can follow.
namespace ProfCountersBattle {

inline constexpr ProfIntCounter Units{"Battle.Units.Count"};
inline constexpr ProfIntCounter Enemies{"Battle.Enemies.Count"};
inline constexpr ProfIntCounter Allies{"Battle.Allies.Count"};
inline constexpr ProfIntCounter DeadUnits{"Battle.DeadUnits.Count"};
inline constexpr ProfIntCounter Drops{"Battle.Drops.Count"};
inline constexpr ProfIntCounter AffectAreas{"Battle.AffectAreas.Count"};
inline constexpr ProfIntCounter Behaviours{"Battle.Behaviours.Count"};
inline constexpr ProfIntCounter Targets{"Battle.Targets.Count"};
inline constexpr ProfIntCounter SpawnMarks{"Battle.SpawnMarks.Count"};
inline constexpr ProfIntCounter Heroes{"Battle.Heroes.Count"};
inline constexpr ProfIntCounter Instantiates{"Battle.Instantiate.PerFrame"};
inline constexpr ProfIntCounter AttacksPerFrame{"Battle.Attacks.PerFrame"};
inline constexpr ProfIntCounter ProjectilesLaunched{"Battle.ProjectilesLaunched.PerFrame"};
inline constexpr ProfIntCounter WeaponsActive{"Battle.Weapons.Active"};
inline constexpr ProfIntCounter TurrholdTowerActive{"Battle.TurrholdTower.Active"};
inline constexpr ProfIntCounter TurretsActive{"Battle.Turrets.Active"};
inline constexpr ProfIntCounter BehaviourTreesActive{"Battle.BehaviourTrees.Active"};
inline constexpr ProfIntCounter ProjectilesDirect{"Battle.Projectiles.Direct"};
inline constexpr ProfIntCounter ProjectilesMelee{"Battle.Projectiles.Melee"};
inline constexpr ProfIntCounter StatusEffectsTotal{"Battle.StatusEffects.Total"};
// Shares the prefix of `AffectAreas` above, so the two sort together but stay separate counters.
inline constexpr ProfIntCounter DynamicAreas{"Battle.AffectAreas.Dynamic"};
// These two start with "Wave." and not "Battle.", so a filter on the battle prefix leaves them
// out.
inline constexpr ProfIntCounter SpawnProcessesActive{"Wave.SpawnProcesses.Active"};
inline constexpr ProfIntCounter RemainedEnemiesToSpawn{"Wave.RemainedEnemiesToSpawn"};

/// Counted since the last sample.
inline int InstantiateAccum = 0;
inline int AttacksAccum = 0;
inline int ProjectilesLaunchedAccum = 0;

// One call is one event: three calls after a sample leave 3 in the total. The totals are plain
// ints, so calls must not overlap across threads.
void CountInstantiate();
void CountAttack();
void CountProjectileLaunched();
/// Starts the next frame's counts.
void SampleAll(const Battle& battle);
inline void ResetPaired() {}

}

}

#pragma once

#include "battle/runtime/core/UnitInRangeType.h"
#include "core/containers/LazySequence.h"
#include "engine/math/Vector2.h"
#include "engine/object/Event.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/Layers.h"

#include <functional>
#include <vector>

namespace game {

class Battle;
class BattleStats;
class Unit;
class UnitMove;

/// Queries over a battle and its units.
namespace BattleExtensions {

/// The clock of the active battle, in seconds; 0 outside a battle.
float BattleTime();

/// The counters of the active battle's hero. Throws outside a battle.
BattleStats& HeroStatistics();

/// The movement of the active battle's hero; empty when there is no hero or it cannot walk.
Ref<UnitMove> HeroMove();

/// Calls the action unless it is empty or the battle is being torn down.
void InvokeInBattle(const Callback& action);
void InvokeInBattle(const Event<>& event);

/// The first of the nearest enemies, or null. The filter names those to skip.
Unit* GetNearestEnemyInRange(const Battle& battle, Vector2 position, float range,
                             const std::function<bool(Unit&)>& filter = {});

/// Enemies, then allies, then the hero. Read it to a list first if the loop may destroy units.
LazySequence<Ref<Unit>> GetUnitsInRange(const Battle& battle, Vector2 position, float range, UnitInRangeType unitType);

/// The distinct units with a collider in the circle. An empty mask means the enemies' layers.
std::vector<Ref<Unit>> GetUnitsInRangeByPhysics(Vector2 position, float range, LayerMask layerMask = {});

}

}

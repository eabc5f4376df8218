#pragma once

#include "battle/runtime/spawning/EnemyClass.h"
#include "engine/reflect/TypeInfo.h"

namespace game {

class Unit;

/// False for no unit, and for one whose configuration is no enemy's.
bool IsOfEnemyClass(const Unit* unit, EnemyClass type);

}

// What most sources of the battle and of the game above it include, compiled once. It halves their compile time.

#include "Precompiled.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitConfig.h"
#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "engine/format/Format.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Sprite.h"

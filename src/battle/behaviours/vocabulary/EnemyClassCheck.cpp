/*
 * Reads the class from the unit's configuration, once a cast has shown that it is an enemy's.
 */
#include "battle/behaviours/vocabulary/EnemyClassCheck.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/unit/Unit.h"

namespace game {

bool IsOfEnemyClass(const Unit* unit, EnemyClass type) {
    const EnemyConfig* config = unit ? Cast<EnemyConfig>(unit->Config.Get()) : nullptr;
    return config && config->Type == type;
}

}

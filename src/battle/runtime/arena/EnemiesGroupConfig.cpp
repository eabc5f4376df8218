/*
 * Describes a group of enemies to content and rejects one without an enemy or with a distance that
 * would be ignored.
 */
#include "battle/runtime/arena/EnemiesGroupConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

DESCRIBE(EnemiesGroupConfig) {
    FIELD(Enemy);
    FIELD(Count);
    FIELD(AreaSize);
    FIELD(OverrideDistanceToHero);
    FIELD(DistanceToHero);
    FIELD(SpawnMarkTemplate).Optional();
    FIELD(SpawnMarkTime);
    type.Shorthand("Enemy");
}

void EnemiesGroupConfig::CheckContent() const {
    if (!Enemy) {
        Throw("A group must name its Enemy");
    }
    // With the override off, a Max of 8 throws, while a Max of 0 counts as unset.
    if (!OverrideDistanceToHero && DistanceToHero.Max > 0.0f) {
        Throw("DistanceToHero has no effect without OverrideDistanceToHero");
    }
}

}

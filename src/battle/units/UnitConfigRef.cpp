/*
 * Turns a named asset into a unit's configuration and narrows it by a cast to an enemy or a
 * utility unit. Both narrower Gets go through the base one, so they load in the same way.
 */
#include "battle/units/UnitConfigRef.h"

#include "battle/runtime/spawning/EnemyConfig.h"
#include "battle/units/UtilsUnitConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitConfigRef, ConfigAssetAssetRef) {
    type.Shorthand("Path");
}

DESCRIBE(EnemyConfigRef, UnitConfigRef) {
    type.Shorthand("Path");
}

DESCRIBE(UtilsUnitConfigRef, UnitConfigRef) {
    type.Shorthand("Path");
}

Ref<UnitConfig> UnitConfigRef::Get() const {
    // Loading only fills a cache.
    return const_cast<UnitConfigRef*>(this)->Ref();
}

EnemyClass UnitConfigRef::EnemyClass() const {
    const auto enemy = Cast<EnemyConfig>(Get());
    // An empty name, an absent asset and another kind of unit all end in NotAnEnemy.
    return enemy ? enemy->Type : game::EnemyClass::NotAnEnemy;
}

Ref<EnemyConfig> EnemyConfigRef::Get() const {
    return Cast<EnemyConfig>(UnitConfigRef::Get());
}

Ref<UtilsUnitConfig> UtilsUnitConfigRef::Get() const {
    return Cast<UtilsUnitConfig>(UnitConfigRef::Get());
}

}

#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class UtilsUnitConfig;
class WeaponConfig;

/// What the statistics panel calls a figure. The Russian name is also the key of its translations.
struct StatNameAttribute {
    std::string_view Name;
};

/// Where one hero's damage, healing and gold came from. The numbers are also read and added to by their names.
class BattleStatistics final : public virtual Object {
public:
    OrderedMap<Ref<WeaponConfig>, float> WeaponDamageByConfig;
    OrderedMap<Ref<UtilsUnitConfig>, float> UtilsDamage;
    float WeaponDamage = 0.0f;  ///< That of no particular weapon.
    float TakenDamage = 0.0f;
    float UnattributedDamage = 0.0f;
    float HealedByOrbs = 0.0f;
    float HealedByMedKit = 0.0f;
    float HealedByTraits = 0.0f;
    float HealedByTurrets = 0.0f;
    float TotalDamage = 0.0f;  ///< Without what critical hits added.
    float AdditionalCriticalDamage = 0.0f;
    float WinStrikeBoostDamage = 0.0f;
    float UltimatesDamage = 0.0f;
    float BoostsDamage = 0.0f;
    float TurretsDamage = 0.0f;
    float BurningDamage = 0.0f;
    float PlagueDamage = 0.0f;
    float MinesDamage = 0.0f;
    float LandscapeDamage = 0.0f;
    float ArenaFeaturesDamage = 0.0f;
    float BonusDamageToFrozen = 0.0f;
    int GoldForLevel = 0;
    int CollectedGold = 0;
    int GoldFromMedKit = 0;

    /// Null for a field without a display name.
    static const StatNameAttribute* NameOf(std::string_view field);

    float TotalWeaponDamage() const;
    float TotalUtilsDamage() const;
};

}

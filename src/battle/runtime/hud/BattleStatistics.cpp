/*
 * Keeps one hero's damage, healing and gold figures, makes the plain numbers reachable by field
 * name and gives them their display names. Weapon and utility damage are also kept per config in
 * two maps, which are not described by name but summed on request.
 */
#include "battle/runtime/hud/BattleStatistics.h"

#include "battle/units/UtilsUnitConfig.h"
#include "battle/units/weapons/WeaponConfig.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// Ties a field, spelled as in the class, to its display name.
struct NamedField {
    std::string_view Field;
    StatNameAttribute Attribute;
};

// The first string must equal the name in DESCRIBE below; after renaming a field in one place
// alone, NameOf returns null for it. WeaponDamage is the one described field with no entry here.
// The second string is a translation key too, so changing it loses the translations.
constexpr NamedField StatNames[] = {
    {"TakenDamage", {"Полученный урон"}},
    {"UnattributedDamage", {"Неучтённый"}},
    {"HealedByOrbs", {"Орбами"}},
    {"HealedByMedKit", {"Аптечками"}},
    {"HealedByTraits", {"Трейтами"}},
    {"HealedByTurrets", {"Турелями"}},
    {"TotalDamage", {"Базовый Урон"}},
    {"AdditionalCriticalDamage", {"Критический Урон"}},
    {"WinStrikeBoostDamage", {"Страйк Бонус"}},
    {"UltimatesDamage", {"Ульта"}},
    {"BoostsDamage", {"Буст"}},
    {"TurretsDamage", {"Турели"}},
    {"BurningDamage", {"Горение"}},
    {"PlagueDamage", {"Чума"}},
    {"MinesDamage", {"Мины"}},
    {"LandscapeDamage", {"С Ландшафта"}},
    {"ArenaFeaturesDamage", {"Фичи Арены"}},
    {"BonusDamageToFrozen", {"Доп. По Замерзшим"}},
    {"GoldForLevel", {"За Победу"}},
    {"CollectedGold", {"Дроп"}},
    {"GoldFromMedKit", {"С Аптечек"}},
};

// Adds up the values whatever the key type; an empty map gives 0.
template <class Map>
float SumOfValues(const Map& map) {
    float sum = 0.0f;
    for (const auto& [key, value] : map) {
        sum += value;
    }
    return sum;
}

}

DESCRIBE(BattleStatistics) {
    FIELD(WeaponDamage);
    FIELD(TakenDamage);
    FIELD(UnattributedDamage);
    FIELD(HealedByOrbs);
    FIELD(HealedByMedKit);
    FIELD(HealedByTraits);
    FIELD(HealedByTurrets);
    FIELD(TotalDamage);
    FIELD(AdditionalCriticalDamage);
    FIELD(WinStrikeBoostDamage);
    FIELD(UltimatesDamage);
    FIELD(BoostsDamage);
    FIELD(TurretsDamage);
    FIELD(BurningDamage);
    FIELD(PlagueDamage);
    FIELD(MinesDamage);
    FIELD(LandscapeDamage);
    FIELD(ArenaFeaturesDamage);
    FIELD(BonusDamageToFrozen);
    FIELD(GoldForLevel);
    FIELD(CollectedGold);
    FIELD(GoldFromMedKit);
}

// Compares the whole name, case included. The result points into the constant table, so it stays
// valid and must not be freed.
const StatNameAttribute* BattleStatistics::NameOf(std::string_view field) {
    const auto found = std::ranges::find(StatNames, field, &NamedField::Field);
    return found == std::end(StatNames) ? nullptr : &found->Attribute;
}

// Weapons with 40 and 25 in the map and 10 of no particular weapon give 75.
float BattleStatistics::TotalWeaponDamage() const {
    return SumOfValues(WeaponDamageByConfig) + WeaponDamage;
}

float BattleStatistics::TotalUtilsDamage() const {
    return SumOfValues(UtilsDamage);
}

}

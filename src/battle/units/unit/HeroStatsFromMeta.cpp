/*
 * Makes the meta-game's stats usable in battle as a damage bonus and a defence bonus. Both
 * overloads of GetBonus first pick the figure for the ranged or melee type, and the damage one
 * then adds whatever its conditions grant. Stats and the three conditions are used without a
 * check, so they must be set before the first call.
 */
#include "battle/units/unit/HeroStatsFromMeta.h"

#include "battle/units/Damage.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

// A damage type that is neither ranged nor melee gets 0 here, though the conditions can still add
// to it.
float ByType(DamageType type, float ranged, float melee) {
    if (type == DamageType::Ranged) {
        return ranged;
    }
    return type == DamageType::Melee ? melee : 0.0f;
}

}

std::string_view DamageAndDefenceBonusesFromMeta::GetId() const {
    return "DamageAndDefenceBonusesFromMeta";
}

float DamageAndDefenceBonusesFromMeta::GetBonus(DamageType damageType, Unit* receiver, Unit* dealer,
                                                Vector2 attackPoint) {
    // Bonuses are summed, not multiplied: 0.1 for ranged and 0.2 for a boss give 0.3.
    float bonus = ByType(damageType, Stats->DamageRange, Stats->DamageMelee);
    if (BossCondition->IsMet(damageType, receiver, dealer, attackPoint)) {
        bonus += Stats->DamageBoss;
    }
    if (BurnCondition->IsMet(damageType, receiver, dealer, attackPoint)) {
        bonus += Stats->DamageBurn;
    }
    if (FreezeCondition->IsMet(damageType, receiver, dealer, attackPoint)) {
        bonus += Stats->DamageFreeze;
    }
    return bonus;
}

float DamageAndDefenceBonusesFromMeta::GetBonus(const Damage& damage, Unit& receiver) {
    return ByType(damage.DamageType, Stats->DefenceRange, Stats->DefenceMelee);
}

// Modes that fight with a hero of their own give its base stats in their configuration.
DESCRIBE(HeroStatsFromMetaBase) {
    FIELD(Health).Optional();
    FIELD(Defence).Optional();
    FIELD(Attack).Optional();
}

DESCRIBE(HeroStatsFromMeta, HeroStatsFromMetaBase) {
    FIELD(DamageMelee).Optional();
    FIELD(DamageRange).Optional();
    FIELD(DamageBoss).Optional();
    FIELD(DefenceMelee).Optional();
    FIELD(DefenceRange).Optional();
}

}

/*
 * Holds the stat bonuses that traits bring: apart from DamageSItems, each kind adds its value to
 * one field of the hero's stats record. Callers go through Apply, whose equiped flag says whether
 * the source of the bonus is in use. The percent kinds and the IfEquiped kinds do nothing without
 * that flag, while AttackAbsolute, HealthAbsolute and DefenceAbsolute ignore it and count from a
 * source that is merely owned.
 */
#include "meta/heroes/HeroStatBonuses.h"

#include "battle/units/unit/HeroStatsFromMeta.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

#include <cmath>

namespace game {

DESCRIBE(HeroStatBonuses::HeroStatBonusBase, TraitPreset::IStatBonus) {
    // The class already has a method called Value, and C++ allows no field of the same name beside
    // it, so the field is named differently and mapped here. The kinds below inherit it and
    // describe nothing more.
    FIELD_AS("Value", BonusValue);
}

DESCRIBE(HeroStatBonuses::DamageRange, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DamageMelee, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DamageFreeze, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DamageBurn, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DamageBoss, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DefenceMelee, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DefenceRange, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DamageSItems, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::AttackAbsoluteIfEquiped, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::HealthAbsoluteIfEquiped, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DefenceAbsoluteIfEquiped, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::AttackAbsolute, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::HealthAbsolute, HeroStatBonuses::HeroStatBonusBase) {}

DESCRIBE(HeroStatBonuses::DefenceAbsolute, HeroStatBonuses::HeroStatBonusBase) {}

namespace HeroStatBonuses {

// The value goes in unrounded and bonuses of one stat sum rather than multiply: 2.5 and 5 make
// 7.5.
void DamageRange::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DamageRange += BonusValue;
    }
}

void DamageMelee::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DamageMelee += BonusValue;
    }
}

void DamageFreeze::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DamageFreeze += BonusValue;
    }
}

void DamageBurn::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DamageBurn += BonusValue;
    }
}

void DamageBoss::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DamageBoss += BonusValue;
    }
}

void DefenceMelee::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DefenceMelee += BonusValue;
    }
}

void DefenceRange::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.DefenceRange += BonusValue;
    }
}

void DamageSItems::Apply(HeroStatsFromMeta&, bool) const {
    Log::Error("DamageSItems TODO REMOVE");
}

// Each bonus loses its fraction before it is added, towards zero: 12.7 gives 12 and -3.5 gives -3.
// Two bonuses of 1.5 therefore add 2, not 3.
void AttackAbsoluteIfEquiped::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.Attack += std::trunc(BonusValue);
    }
}

void HealthAbsoluteIfEquiped::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.Health += std::trunc(BonusValue);
    }
}

void DefenceAbsoluteIfEquiped::Apply(HeroStatsFromMeta& stats, bool equiped) const {
    if (equiped) {
        stats.Defence += std::trunc(BonusValue);
    }
}

// Without a test of the flag, a trait on an unworn item still raises attack when
// HeroStatsExtensions::ApplyEquip applies it.
void AttackAbsolute::Apply(HeroStatsFromMeta& stats, bool) const {
    stats.Attack += std::trunc(BonusValue);
}

void HealthAbsolute::Apply(HeroStatsFromMeta& stats, bool) const {
    stats.Health += std::trunc(BonusValue);
}

void DefenceAbsolute::Apply(HeroStatsFromMeta& stats, bool) const {
    stats.Defence += std::trunc(BonusValue);
}

}

}

#pragma once

namespace game {

/// The stats of a hero. Chances are percents from 0 to 100; multipliers are factors.
enum class HeroStatType {
    None = -1,
    Health,
    Defence,
    Speed,
    Firerate,
    Attack,
    AttackRange,
    CollectRange,
    CritChance,
    CritMultiplayer,
    MedkitAdditional,
    MegaCritChance,
    MegaCritMultiplayer,
    Knockback,
    Dodge,
    BoostsDamageMultiplier,
    UltDamageMultiplier,
    Count,
};

}

#pragma once

#include "battle/behaviours/vocabulary/IDamageBonus.h"
#include "battle/behaviours/vocabulary/IDefenceBonus.h"
#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>

namespace game {

class Hero;
class Unit;
struct Damage;

/// The stats that the meta-game computes from equipment and progress.
class HeroStatsFromMetaBase : public virtual Object {
public:
    float Health = 0.0f;
    float Defence = 0.0f;
    float Attack = 0.0f;
};

/// The same with the power figures, the bonuses, and where each stat came from.
class HeroStatsFromMeta final : public HeroStatsFromMetaBase {
public:
    int Power = 0;
    int PowerEquipped = 0;
    int PowerNotEquipped = 0;
    int PowerPets = 0;

    /// Percents while the meta-game adds them up; fractions once they are a battle rule.
    float DamageMelee = 0.0f;
    float DamageRange = 0.0f;
    float DamageBoss = 0.0f;
    float DamageFreeze = 0.0f;
    float DamageBurn = 0.0f;
    float DefenceMelee = 0.0f;
    float DefenceRange = 0.0f;

    float AtkFromPets = 0.0f;
    float AtkFromInventar = 0.0f;
    float AtkFromSlots = 0.0f;
    float AtkFromEvolve = 0.0f;
    float DefFromPets = 0.0f;
    float DefFromInventar = 0.0f;
    float DefFromSlots = 0.0f;
    float HPFromPets = 0.0f;
    float HPFromSlots = 0.0f;
    float HPFromInventar = 0.0f;

    Ref<HeroStatsFromMeta> Clone() const { return New<HeroStatsFromMeta>(*this); }
};

/// The meta-game's bonuses as one damage rule and one defence rule.
class DamageAndDefenceBonusesFromMeta final : public IDamageBonus, public IDefenceBonus {
public:
    Handle<game::Hero> Hero;
    Ref<HeroStatsFromMeta> Stats;
    Ref<IDamageBonusCondition> BossCondition;
    Ref<IDamageBonusCondition> BurnCondition;
    Ref<IDamageBonusCondition> FreezeCondition;

    std::string_view GetId() const override;
    float GetBonus(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) override;
    float GetBonus(const Damage& damage, Unit& receiver) override;
};

}

#pragma once

#include "battle/units/unit/DamageType.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>
#include <vector>

namespace game {

class ICritChanceBonus;
class IDamageBonus;
class IDefenceBonus;
class Unit;
struct Damage;

/// The bonus rules of a unit or a weapon. The sums are taken anew for every hit.
class BonusesContainer final : public virtual Object {
public:
    std::vector<Ref<IDamageBonus>> DamageBonuses;
    std::vector<Ref<IDefenceBonus>> DefenceBonuses;
    std::vector<Ref<ICritChanceBonus>> CritChanceBonuses;

    void AddDamageBonus(const Ref<IDamageBonus>& bonus);
    void AddDefenceBonus(const Ref<IDefenceBonus>& bonus);
    void AddCritChanceBonus(const Ref<ICritChanceBonus>& bonus);

    /// Each removes every rule with that id. An empty id removes nothing.
    void RemoveDamageBonus(std::string_view id);
    void RemoveDefenceBonus(std::string_view id);
    void RemoveCritChanceBonus(std::string_view id);

    float GetDamageBonuses(DamageType damageType, Unit* receiver, Unit* dealer, Vector2 attackPoint) const;
    float GetDefenceBonuses(const Damage& damage, Unit& receiver) const;
    const std::vector<Ref<IDamageBonus>>& GetDamageBonusesList() const { return DamageBonuses; }
    const std::vector<Ref<ICritChanceBonus>>& GetCritChanceBonusesList() const { return CritChanceBonuses; }

    void ReturnToPool();
};

}

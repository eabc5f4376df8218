#pragma once

#include "battle/behaviours/vocabulary/events/Reaction.h"
#include "core/math/Comparator.h"

namespace game {

struct Damage;
class IUnitAction;
class IUnitCondition;
class Unit;
struct UnitActionContext;
class UnitHealth;

namespace UnitActions::Events {

/// The base of the reactions to a change of somebody's health. Their actions go to the unit that they were applied to.
class HealthEventAction : public EventAction {
public:
    Ref<IUnitAction> Action;      ///< Optional. For every change.
    Ref<IUnitAction> HitAction;   ///< Optional. Then this for a loss, or the next for a gain.
    Ref<IUnitAction> HealAction;  ///< Optional.
    ComparatorFloat Health;       ///< Tests the health after the change, in points.

protected:
    void ReactToChange(Reaction& reaction, const UnitHealth& watched, float change) const;
};

/// Reacts to the hero's health.
class OnHeroHealthChanged final : public HealthEventAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, float change);
};

/// Reacts to the unit's own health.
class OnHealthChanged final : public HealthEventAction {
public:
    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, float change);
};

/// Turns hits into heals, by healing twice their damage. Every change of health counts as a firing, its own heal too.
class OnDamageHealInsteadOfDamage final : public EventAction {
public:
    Ref<IUnitAction> Action;  ///< Optional. After each such heal.
    int EveryHitCount = 1;

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, float change);
};

/// Applies actions to the unit and to its attacker whenever the unit is hit.
class OnDamageReceived final : public EventAction {
public:
    Ref<IUnitAction> ReceiverAction;        ///< Optional.
    Ref<IUnitAction> DealerAction;          ///< Optional.
    Ref<IUnitCondition> ReceiverCondition;  ///< Optional.
    Ref<IUnitCondition> DealerCondition;    ///< Optional. With one, hits without a dealer do not count.
    ComparatorFloat HealthPercent;          ///< Tests the health after the hit.

    void Apply(Unit& unit, const UnitActionContext& context) override;

private:
    void React(Reaction& reaction, const game::Damage& damage);
    bool Counts(Unit& receiver, Unit* dealer) const;
};

}

}

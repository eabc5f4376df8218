/*
 * Takes a lethal hit back, fully or down to one point of health. Each Apply hangs a new WaveRescue
 * on the health's change event, so two applications count their waves separately. Both handlers
 * first ask TrySpend, then heal and run the optional action, in opposite orders.
 */
#include "battle/behaviours/vocabulary/hero/RescueActions.h"

#include "battle/behaviours/vocabulary/IUnitAction.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleStats.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitHealth.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// One application of a rescue. The hero's health owns it, and decides on death only after it has had its turn.
class WaveRescue final : public virtual Object {
public:
    WaveRescue(Hero& hero, Ref<IUnitAction> action, const UnitActionContext& context)
        : _hero(hero), _action(std::move(action)), _context(context) {}

    void CancelDamage(float change) {
        if (TrySpend()) {
            ApplyAction();
            // The change is negative for a loss, so -30 becomes a heal of 30.
            _hero->Health->Heal(-change, false, false);
        }
    }

    void LeaveOnePoint() {
        if (Battle::Active && TrySpend()) {
            // Asks for the gap up to 1: from 0 that is 1, from -4 it is 5.
            _hero->Health->Heal(1.0f - _hero->Health->Health, false, false);
            ApplyAction();
        }
    }

private:
    /// True for the first lethal hit of a wave.
    bool TrySpend() {
        const int wave = _hero->BattleStats->WaveIndex;
        if (_applyedWave == wave || _hero->Health->Health > 0.0f) {
            return false;
        }
        // Noted before the caller heals or runs its action, so a health change that those set off
        // in the same wave is refused.
        _applyedWave = wave;
        return true;
    }

    void ApplyAction() const {
        if (_action) {
            _action->Apply(*_hero, _context);
        }
    }

    Handle<Hero> _hero;
    Ref<IUnitAction> _action;
    UnitActionContext _context;
    // Starts below 0 so that wave 0 still counts as unspent.
    int _applyedWave = -1;
};

}

DESCRIBE(HeroActions::RescueCancelDamage, HeroAction) {
    FIELD(Action).Optional();
}

void HeroActions::RescueCancelDamage::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Health->OnHealthChanged.AddOwned(New<WaveRescue>(hero, Action, context), &WaveRescue::CancelDamage);
}

DESCRIBE(HeroActions::RescueWith1Hp, HeroAction) {
    FIELD(Action).Optional();
}

void HeroActions::RescueWith1Hp::Apply(Hero& hero, const UnitActionContext& context) {
    hero.Health->OnHealthChanged.AddOwned(New<WaveRescue>(hero, Action, context), &WaveRescue::LeaveOnePoint);
}

}

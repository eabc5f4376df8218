/*
 * Most of these actions do no work of their own: they choose which unit gets a nested action,
 * whether it runs, or how often. The context goes through unchanged, so a nested action sees the
 * original owner even when the unit has been swapped for the hero or an enemy. Members marked
 * Optional are tested before use, while the others are used directly and must be set.
 * FlattenActions stands apart, as it only walks an action tree and applies nothing.
 */
#include "battle/behaviours/vocabulary/actions/Combinators.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/behaviours/vocabulary/UnitActionList.h"
#include "battle/behaviours/vocabulary/UnitSnapshot.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleExtensions.h"
#include "battle/runtime/core/UnitInRangeType.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(UnitActions::Empty, IUnitAction) {}

DESCRIBE(UnitActions::Repeat, IUnitAction) {
    FIELD(Action);
    FIELD(Count);
}

void UnitActions::Repeat::Apply(Unit& unit, const UnitActionContext& context) {
    // A count of zero or less applies nothing. The limit is live: an action that changes what
    // Count reads lengthens or shortens its own loop.
    for (int i = 0; Count->Get() > static_cast<float>(i); ++i) {
        Action->Apply(unit, context);
    }
}

DESCRIBE(UnitActions::ByCondition, IUnitAction) {
    FIELD(Condition).Optional();
    FIELD(Action).Optional();
}

void UnitActions::ByCondition::Apply(Unit& unit, const UnitActionContext& context) {
    if ((!Condition || Condition->IsMet(unit)) && Action) {
        Action->Apply(unit, context);
    }
}

DESCRIBE(UnitActions::IfElse, IUnitAction) {
    FIELD(Condition).Optional();
    FIELD(If).Optional();
    FIELD(Else).Optional();
}

void UnitActions::IfElse::Apply(Unit& unit, const UnitActionContext& context) {
    const bool isMet = !Condition || Condition->IsMet(unit);
    // If the chosen branch is absent nothing happens; the other one is not tried in its place.
    if (const Ref<IUnitAction>& branch = isMet ? If : Else) {
        branch->Apply(unit, context);
    }
}

DESCRIBE(UnitActions::SelectRandom, IUnitAction) {
    FIELD(Actions).Optional();
}

void UnitActions::SelectRandom::Apply(Unit& unit, const UnitActionContext& context) {
    // The nulls are erased from a copy, so the configured list stays as it was. With A, null and
    // B, the choice is between A and B alone.
    std::vector<Ref<IUnitAction>> candidates = Actions;
    std::erase_if(candidates, [](const Ref<IUnitAction>& action) { return !action; });
    if (const Ref<IUnitAction> action = CollectionExtensions::GetRandom(candidates)) {
        action->Apply(unit, context);
    }
}

DESCRIBE(UnitActions::ApplyToHero, IUnitAction) {
    FIELD(Action);
}

void UnitActions::ApplyToHero::Apply(Unit& unit, const UnitActionContext& context) {
    Action->Apply(*Battle::Active->Hero, context);
}

DESCRIBE(UnitActions::InRange, IUnitAction) {
    FIELD(Range);
    FIELD(Action);
}

void UnitActions::InRange::Apply(Unit& unit, const UnitActionContext& context) {
    const Vector2 centre = unit.Transform->Position;
    // The enemies are collected before the first application, because an action may kill or create
    // units while the loop runs. Each is looked up again at its turn and skipped if it is gone.
    const std::vector<UnitUse> enemies =
        UnitSnapshot(BattleExtensions::GetUnitsInRange(*Battle::Active, centre, Range->Get(), UnitInRangeType::Enemy));
    for (const UnitUse& use : enemies) {
        Unit* enemy = use.Get();
        if (enemy && enemy != &unit) {
            Action->Apply(*enemy, context);
        }
    }
}

// The action is taken by value so that the coroutine holds its own reference; a reference
// parameter could dangle once the caller resumes the sequence later.
LazySequence<Ref<IUnitAction>> UnitActions::Utils::FlattenActions(Ref<IUnitAction> action) {
    const auto list = Cast<List>(action);
    if (!list) {
        co_yield action;
        co_return;
    }
    for (const Ref<IUnitAction>& element : list->Actions) {
        // A list of A and a list of B and C gives A, B, C. An empty list gives nothing.
        for (const Ref<IUnitAction>& leaf : FlattenActions(element)) {
            co_yield leaf;
        }
    }
}

}

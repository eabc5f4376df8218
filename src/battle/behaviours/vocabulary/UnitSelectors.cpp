/*
 * Collects units of the active battle into a new list of handles, which later changes to the
 * battle's own lists do not touch. Selectors with a condition filter through UnitsThatMeet, and
 * the random ones draw from its result or from all units.
 */
#include "battle/behaviours/vocabulary/UnitSelectors.h"

#include "battle/behaviours/vocabulary/IUnitCondition.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/Hero.h"
#include "battle/units/unit/Unit.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/values/IValueGetter.h"
#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

/// All of them without a condition.
std::vector<Handle<Unit>> UnitsThatMeet(const Ref<IUnitCondition>& condition) {
    std::vector<Handle<Unit>> units;
    for (const Ref<Unit>& unit : Battle::Active->Units) {
        if (!condition || condition->IsMet(*unit)) {
            units.push_back(unit);
        }
    }
    return units;
}

}

DESCRIBE(UnitSelectors::Hero, UnitSelectors::IUnitSelector) {}

std::vector<Handle<Unit>> UnitSelectors::Hero::GetUnits() {
    return {Handle<Unit>(Battle::Active->Hero)};
}

DESCRIBE(UnitSelectors::Heroes, UnitSelectors::IUnitSelector) {}

std::vector<Handle<Unit>> UnitSelectors::Heroes::GetUnits() {
    return {Battle::Active->Heroes.begin(), Battle::Active->Heroes.end()};
}

DESCRIBE(UnitSelectors::UnitByCondition, UnitSelectors::IUnitSelector) {
    FIELD(Condition);
}

std::vector<Handle<Unit>> UnitSelectors::UnitByCondition::GetUnits() {
    return UnitsThatMeet(Condition);
}

DESCRIBE(UnitSelectors::RandomUnit, UnitSelectors::IUnitSelector) {
    FIELD(Condition).Optional();
}

std::vector<Handle<Unit>> UnitSelectors::RandomUnit::GetUnits() {
    // Tries a draw from all units first and builds the filtered list only if that pick fails the
    // condition. With even draws the chances stay even: if 2 of 4 units qualify, each gets 1/4 +
    // 1/2 * 1/2 = 1/2.
    Handle<Unit> unit = CollectionExtensions::GetRandom(Battle::Active->Units);
    if (unit && Condition && !Condition->IsMet(*unit)) {
        unit = CollectionExtensions::GetRandom(UnitsThatMeet(Condition));
    }
    // No unit gives an empty list, not a list with an empty handle.
    if (!unit) {
        return {};
    }
    return {unit};
}

DESCRIBE(UnitSelectors::RandomUnits, UnitSelectors::IUnitSelector) {
    FIELD(Condition).Optional();
    FIELD(Count);
    FIELD(Unique);
    FIELD(CanBeNotUniqueWhenNotEnough);
}

std::vector<Handle<Unit>> UnitSelectors::RandomUnits::GetUnits() {
    std::vector<Handle<Unit>> candidates = UnitsThatMeet(Condition);
    const int count = Math::ToInt(Count->Get());
    std::vector<Handle<Unit>> picks;
    // Ends early when the candidates run out; a count of 0 or less picks nobody.
    while (std::ssize(picks) < count && !candidates.empty()) {
        picks.push_back(CollectionExtensions::GetRandom(candidates));
        // Without Unique the candidates stay in the draw, so one unit may be picked several times.
        if (Unique) {
            std::erase(candidates, picks.back());
        }
    }

    // Cycles through the picks to fill the gap: A, B with a count of 5 become A, B, A, B, A. The
    // index also reads entries added by this loop and stays behind the end, but it needs at least
    // one pick to start from.
    if (CanBeNotUniqueWhenNotEnough && !picks.empty()) {
        for (size_t repeated = 0; std::ssize(picks) < count; ++repeated) {
            picks.push_back(picks[repeated]);
        }
    }
    // Otherwise the repeats would follow in the same order as the first picks.
    CollectionExtensions::Shuffle(picks);
    return picks;
}

}

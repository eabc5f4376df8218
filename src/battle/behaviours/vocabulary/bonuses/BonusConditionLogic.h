#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

namespace BonusConditionLogic {

// The logic that the families of conditions on a hit share. In doubt a bonus applies: an empty slot counts as
// met, and so does an empty list, even for Any.

template <class Condition, class... Hit>
bool IsMet(const Ref<Condition>& condition, Hit&&... hit) {
    return !condition || condition->IsMet(hit...);
}

template <class Condition, class... Hit>
bool All(const std::vector<Ref<Condition>>& conditions, Hit&&... hit) {
    return std::ranges::all_of(conditions, [&](const Ref<Condition>& condition) { return IsMet(condition, hit...); });
}

template <class Condition, class... Hit>
bool Any(const std::vector<Ref<Condition>>& conditions, Hit&&... hit) {
    const auto isMet = [&](const Ref<Condition>& condition) { return IsMet(condition, hit...); };
    return conditions.empty() || std::ranges::any_of(conditions, isMet);
}

template <class Condition, class... Hit>
bool Not(const Ref<Condition>& condition, Hit&&... hit) {
    return !condition || !condition->IsMet(hit...);
}

}

}

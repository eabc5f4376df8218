/*
 * Offers conditions that can be nested into trees; the combining ones ask their children anew at
 * each call and keep no result. An executor asks with a context, which ForExecutors drops before
 * calling the plain IsMet.
 */
#include "battle/behaviours/executors/StaticConditions.h"

#include "engine/reflect/Describe.h"

#include <algorithm>

namespace game {

DESCRIBE(StaticConditions::True, IStaticCondition) {}

DESCRIBE(StaticConditions::False, IStaticCondition) {}

DESCRIBE(StaticConditions::Not, IStaticCondition, IExecutorCondition) {
    FIELD(Condition).Optional();
}

DESCRIBE(StaticConditions::Any, IStaticCondition, IExecutorCondition) {
    FIELD(Conditions);
}

DESCRIBE(StaticConditions::All, IStaticCondition, IExecutorCondition) {
    FIELD(Conditions);
}

namespace StaticConditions {

bool ForExecutors::IsMet(IExecutorContext& context) {
    return IsMet();
}

bool Not::IsMet() {
    return !StaticConditionChecker::IsMetSafe(Condition);
}

bool Any::IsMet() {
    // Stops at the first one that is met.
    return std::ranges::any_of(Conditions, [](const auto& condition) { return condition->IsMet(); });
}

bool All::IsMet() {
    // An empty list counts as met, the reverse of Any.
    return std::ranges::all_of(Conditions, [](const auto& condition) { return condition->IsMet(); });
}

}

}

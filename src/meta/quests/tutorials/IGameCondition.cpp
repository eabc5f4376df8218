/*
 * Combines game conditions with and, or and not. Each combinator is itself an IGameCondition, so
 * they nest into trees, and a call to IsMet walks down the tree afresh. All and Any send their
 * entries through IsMetSafe, which decides what a null entry means.
 */
#include "meta/quests/tutorials/IGameCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(GameConditions::All, IGameCondition) {
    FIELD(Conditions);
}
DESCRIBE(GameConditions::Any, IGameCondition) {
    FIELD(Conditions);
}
DESCRIBE(GameConditions::Not, IGameCondition) {
    FIELD(Condition).Optional();
}
DESCRIBE(GameConditions::True, IGameCondition) {}
DESCRIBE(GameConditions::False, IGameCondition) {}

bool GameConditionChecker::IsMetSafe(const Ref<IGameCondition>& condition) {
    return !condition || condition->IsMet();
}

namespace GameConditions {

All::All(std::vector<Ref<IGameCondition>> conditions) : Conditions(std::move(conditions)) {}

bool All::IsMet() {
    if (!Conditions) {
        return true;
    }
    for (const Ref<IGameCondition>& condition : *Conditions) {
        if (!GameConditionChecker::IsMetSafe(condition)) {
            return false;
        }
    }
    return true;
}

Any::Any(std::vector<Ref<IGameCondition>> conditions) : Conditions(std::move(conditions)) {}

bool Any::IsMet() {
    if (!Conditions) {
        return false;
    }
    for (const Ref<IGameCondition>& condition : *Conditions) {
        // A null entry counts as met and so settles the whole list: null followed by False gives
        // true.
        if (GameConditionChecker::IsMetSafe(condition)) {
            return true;
        }
    }
    return false;
}

Not::Not(Ref<IGameCondition> condition) : Condition(std::move(condition)) {}

bool Not::IsMet() {
    // Agrees with negating IsMetSafe, which is true for a missing condition.
    if (!Condition) {
        return false;
    }
    return !Condition->IsMet();
}

}

}

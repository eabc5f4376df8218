/*
 * Lets callers test an optional condition without their own null check.
 */
#include "meta/quests/IQuestCondition.h"

namespace game {

bool QuestConditionChecker::IsMetSafe(const IQuestCondition* condition) {
    return !condition || condition->IsMet();
}

}

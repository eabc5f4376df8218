#pragma once

#include "engine/reflect/TypeInfo.h"

namespace game {

/// A condition over the current player's profile, authored inside configurations: quests, gates and rewards that
/// depend on how far the player is.
class IQuestCondition : public virtual Object {
public:
    virtual bool IsMet() const = 0;
};

namespace QuestConditionChecker {

/// A missing condition counts as met.
bool IsMetSafe(const IQuestCondition* condition);

}

}

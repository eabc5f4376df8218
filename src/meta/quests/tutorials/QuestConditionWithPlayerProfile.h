#pragma once

#include "meta/quests/IQuestCondition.h"

namespace game {

class PlayerProfile;

/// The base of the quest conditions that read the current player's profile.
class QuestConditionWithPlayerProfile : public IQuestCondition {
protected:
    /// The current player's profile; none before one is loaded.
    static PlayerProfile* Profile();
};

}

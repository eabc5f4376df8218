/*
 * Loads the list of supporting gifts, picks the one to offer by list order and condition, and
 * rejects content that could not be offered properly.
 */
#include "meta/special_packs/SupportingGiftConfig.h"

#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/quests/IQuestCondition.h"
#include "presentation/localisation/TextTables.h"

#include <set>

namespace game {

DESCRIBE(SupportingGiftConfig::Gift) {
    FIELD(Id);
    FIELD(Caption);
    FIELD(Description);
    // A gift without a condition counts as met, so gifts listed after it are never reached.
    FIELD(Condition).Optional();
    FIELD(Rewards);
}

DESCRIBE(SupportingGiftConfig, Asset) {
    FIELD(Gifts);
}

// List order is the priority: if the first condition fails and the next two hold, the second gift
// is returned. The pointer leads into Gifts, so it must not outlive the config or a change of that
// list.
const SupportingGiftConfig::Gift* SupportingGiftConfig::FirstMet() const {
    for (const Gift& gift : Gifts) {
        if (QuestConditionChecker::IsMetSafe(gift.Condition.Get())) {
            return &gift;
        }
    }
    return nullptr;
}

void SupportingGiftConfig::CheckContent() const {
    std::set<std::string> ids;
    for (const Gift& gift : Gifts) {
        // The id keys the once-a-day record, so two gifts sharing one would use up each other's
        // day. The insert reports false for a repeated id.
        if (gift.Id.empty() || !ids.insert(gift.Id).second) {
            Throw("Each supporting gift needs an id of its own");
        }
        if (gift.Rewards.empty()) {
            Throw("A supporting gift needs a reward");
        }
        TextTables::RequireKey(gift.Caption);
        TextTables::RequireKey(gift.Description);
    }
}

}

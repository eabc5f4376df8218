/*
 * Asks the lab component whether the quest, identified by its QuestId, is taken; the content check
 * is the one shared by the quest conditions.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabQuestTakenCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabQuestCondition.h"

namespace game {

DESCRIBE(VirusLabQuestTakenCondition, VirusLabCondition) {
    FIELD(Quest);
}

bool VirusLabQuestTakenCondition::IsMet() const {
    // Quest is tested first because its QuestId is read through it; an unset quest leaves the
    // condition unmet.
    return Quest && VirusLabQuestAccess::Lab().IsQuestTaken(Quest->QuestId);
}

std::string VirusLabQuestTakenCondition::GetEditorText() const {
    return "quest " + (Quest ? VirusLabQuestValidation::NameOf(*Quest) : std::string("?")) + " taken";
}

void VirusLabQuestTakenCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // The shared check reports its own errors, so its result is not needed here.
    VirusLabQuestCondition::Validate(validation, owner, Quest.Get());
}

}

/*
 * Finds the battle's quest object for the configured quest and tests its state; the content check
 * is the one shared by the quest conditions.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabQuestCompletedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabQuestCondition.h"

namespace game {

DESCRIBE(VirusLabQuestCompletedCondition, VirusLabCondition) {
    FIELD(Quest);
}

bool VirusLabQuestCompletedCondition::IsMet() const {
    if (!Quest) {
        return false;
    }
    // The result is tested before use, so a quest without an object in the battle counts as not
    // completed.
    const Ref<VirusLabQuest> quest = VirusLabQuestAccess::Battle().Quests->GetQuest(Quest);
    return quest && quest->GetState() == VirusLabQuestState::Completed;
}

std::string VirusLabQuestCompletedCondition::GetEditorText() const {
    return "quest " + (Quest ? VirusLabQuestValidation::NameOf(*Quest) : std::string("?")) + " completed";
}

void VirusLabQuestCompletedCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // The result can be dropped: the shared check reports its own errors and nothing further is
    // checked here.
    VirusLabQuestCondition::Validate(validation, owner, Quest.Get());
}

}

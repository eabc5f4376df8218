/*
 * Decides from the lab's saved quest progress whether a quest has come as far as a given
 * objective. Validation works on the battle's quest object instead, because it needs the number of
 * objectives.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabQuestObjectiveCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabQuestCondition.h"

namespace game {

DESCRIBE(VirusLabQuestObjectiveCondition, VirusLabCondition) {
    FIELD(Quest);
    FIELD(Objective).Optional();
}

bool VirusLabQuestObjectiveCondition::IsMet() const {
    if (!Quest) {
        return false;
    }
    const VirusLabComponent& lab = VirusLabQuestAccess::Lab();
    // Objective counts from 1 and the index from 0, so Objective 3 is met from index 2 on. The
    // quest must also be taken: for Objective 1 the index test alone would accept 0.
    return lab.IsQuestTaken(Quest->QuestId) && lab.GetQuestObjectiveIndex(Quest->QuestId) >= Objective - 1;
}

std::string VirusLabQuestObjectiveCondition::GetEditorText() const {
    const std::string name = Quest ? VirusLabQuestValidation::NameOf(*Quest) : std::string("?");
    return FormatInvariant("quest {0} objective {1}", name, Objective);
}

void VirusLabQuestObjectiveCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // A failed check ends validation, since the lines below dereference both Quest and the quest
    // object found for it.
    if (!VirusLabQuestCondition::Validate(validation, owner, Quest.Get())) {
        return;
    }
    const int count = VirusLabQuestAccess::Battle().Quests->GetQuest(Quest)->ObjectivesCount();
    // With 3 objectives, Objective 3 passes and Objective 4 is reported.
    if (count < Objective) {
        validation.Error(FormatInvariant("VirusLab: '{0}' waits for objective {1} of quest '{2}', but it has only {3}",
                                         VirusLabQuestValidation::NameOf(owner), Objective,
                                         VirusLabQuestValidation::NameOf(*Quest), count),
                         owner);
    }
}

}

/*
 * Checks a quest reference in two steps, first that it is set and then that the level has it,
 * reporting at most one error. The result tells the caller whether it may examine the quest
 * further.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabQuestCondition.h"

#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"

namespace game {

bool VirusLabQuestCondition::Validate(VirusLabQuestValidation& validation, const Object& owner,
                                      const VirusLabQuestConfig* quest) {
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    if (!quest) {
        validation.Error("VirusLab: '" + name + "' has quest condition without quest", owner);
        return false;
    }
    // This must follow the null test, as the message dereferences quest for its name.
    if (!validation.HasQuest(quest)) {
        validation.Error("VirusLab: '" + name + "' requires quest '" + VirusLabQuestValidation::NameOf(*quest) +
                             "', but level has no npc with it",
                         owner);
        return false;
    }
    return true;
}

}

/*
 * Starts a configured quest through the active battle's quest book. Apply looks the runtime quest
 * up by its config and takes it, doing nothing when the config, the battle or the quest is absent.
 * Validate reports a missing config.
 */
#include "modes/virus_lab/scripting/actions/VirusLabTakeQuestAction.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"
#include "modes/virus_lab/world/VirusLabBattle.h"

namespace game {

DESCRIBE(VirusLabTakeQuestAction, IVirusLabAction) {
    FIELD(Quest).Optional();
}

void VirusLabTakeQuestAction::Apply(const VirusLabActionContext&) const {
    // A missing quest is refused by the content check.
    if (!Quest || !VirusLabBattle::Active) {
        return;
    }
    // The lookup result lives only inside the branch, so an unknown quest ends the action quietly.
    if (const Ref<VirusLabQuest> quest = VirusLabBattle::Active->Quests->GetQuest(Quest)) {
        quest->Take();
    }
}

void VirusLabTakeQuestAction::Validate(VirusLabQuestValidation& validation, const Object* owner) const {
    if (!Quest) {
        VirusLabContentNames::OwnerError(validation, owner, "' has take quest action without quest");
    }
}

}

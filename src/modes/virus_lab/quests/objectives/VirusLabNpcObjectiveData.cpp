/*
 * Holds what the objectives that end at a character share: whom to meet, the dialog to run, and
 * the content checks for both. A derived objective calls the two checks from its own Validate and
 * supplies the wording for the target errors.
 */
#include "modes/virus_lab/quests/objectives/VirusLabNpcObjectiveData.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/actions/IVirusLabAction.h"
#include "modes/virus_lab/scripting/cutscenes/VirusLabCutsceneSequence.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabNpcObjectiveData, IVirusLabQuestObjectiveData) {
    FIELD(Target).Optional();
    FIELD(Dialog).Optional();
}

VirusLabNpcObjectiveData::VirusLabNpcObjectiveData() {
    // Gives a new record a dialog from the start. The flag is set through the concrete type before
    // the sequence is stored as a general action.
    const auto dialog = New<VirusLabCutsceneSequence>();
    dialog->RestartOnStart = false;
    Dialog = dialog;
}

void VirusLabNpcObjectiveData::ValidateDialog(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {
    // A cleared dialog is accepted without an error.
    if (Dialog) {
        Dialog->Validate(validation, quest.Config.Get());
    }
}

void VirusLabNpcObjectiveData::ValidateTarget(VirusLabQuestValidation& validation, const VirusLabQuest& quest,
                                              const std::string& kind, const std::string& purpose) const {
    const VirusLabQuestConfig& config = *quest.Config;
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(config) + "'";
    // Without a tag the quest's own character is needed, so its absence is the only error in this
    // branch.
    if (!Target) {
        if (!quest.Npc()) {
            validation.Error(prefix + ": " + kind + " objective has no target and quest has no npc", config);
        }
        return;
    }
    if (!validation.HasNpcWithTag(Target.Get())) {
        // For a delivery the purpose completes the message as "no npc with tag '...' to deliver
        // to".
        validation.Error(prefix + ": no npc with tag '" + VirusLabQuestValidation::NameOf(*Target) + "' " + purpose,
                         config);
    }
}

}

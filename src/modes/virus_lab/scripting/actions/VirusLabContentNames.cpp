/*
 * Connects actions, whose owner may be null, to the validator, whose reporting calls need a
 * reference.
 */
#include "modes/virus_lab/scripting/actions/VirusLabContentNames.h"

#include "engine/object/Log.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"

namespace game::VirusLabContentNames {

void Error(VirusLabQuestValidation& validation, const Object* owner, const std::string& message) {
    if (owner) {
        validation.Error(message, *owner);
    } else {
        Log::Error(message);
    }
}

void OwnerError(VirusLabQuestValidation& validation, const Object* owner, const std::string& tail) {
    // The tail must bring the closing quote: owner Door7 with tail "' has no key" gives "VirusLab:
    // 'Door7' has no key".
    Error(validation, owner, "VirusLab: '" + VirusLabQuestValidation::NameOf(owner) + tail);
}

void RequireCutscene(VirusLabQuestValidation& validation, const std::string& actionName, const Object* owner) {
    if (owner) {
        validation.RequireCutscene(actionName, *owner);
    }
}

}

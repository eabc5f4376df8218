/*
 * Looks up one flag in the lab component, and at validation reports an unset flag or passes a set
 * one to the source check.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabFlagCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabFlagConfig.h"

namespace game {

DESCRIBE(VirusLabFlagCondition, VirusLabCondition) {
    FIELD(Flag);
}

bool VirusLabFlagCondition::IsMet() const {
    // An unset Flag leaves the condition unmet, and testing it first keeps the null from being
    // dereferenced.
    return Flag && VirusLabQuestAccess::Lab().HasFlag(*Flag);
}

std::string VirusLabFlagCondition::GetEditorText() const {
    return "flag " + (Flag ? VirusLabQuestValidation::NameOf(*Flag) : std::string("?"));
}

void VirusLabFlagCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    if (!Flag) {
        validation.Error("VirusLab: '" + VirusLabQuestValidation::NameOf(owner) + "' has flag condition without flag",
                         owner);
        // One error is enough here; the source check below is meant for a flag that is set.
        return;
    }
    validation.RequireFlagSource(Flag.Get(), owner);
}

}

/*
 * Inverts another condition and passes validation through to it.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabNotCondition.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VirusLabNotCondition, VirusLabCondition) {
    FIELD(Condition).Optional();
}

bool VirusLabNotCondition::IsMet() const {
    // The null test comes first, so an unset Condition counts as met and is not called.
    return !Condition || !Condition->IsMet();
}

std::string VirusLabNotCondition::GetEditorText() const {
    if (!Condition) {
        return {};
    }
    return "!(" + Condition->GetEditorText() + ")";
}

void VirusLabNotCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // Having no inner condition is allowed, so it raises no error.
    if (Condition) {
        Condition->Validate(validation, owner);
    }
}

}

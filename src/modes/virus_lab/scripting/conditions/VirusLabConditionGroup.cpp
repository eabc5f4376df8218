/*
 * Passes validation down to each set entry with the same owner, so an error deep inside nested
 * groups still points at the object holding them.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabConditionGroup.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(VirusLabConditionGroup, IVirusLabCondition) {
    FIELD(Conditions).Optional();
}

void VirusLabConditionGroup::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    for (const Ref<IVirusLabCondition>& entry : Conditions) {
        if (entry) {
            entry->Validate(validation, owner);
        }
    }
}

}

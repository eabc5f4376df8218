#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/conditions/VirusLabConditionText.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabAllCondition, IVirusLabCondition) {
    FIELD(Conditions).Optional();
}

bool VirusLabAllCondition::IsMet() const {
    return std::ranges::all_of(Conditions,
                               [](const Ref<IVirusLabCondition>& entry) { return !entry || entry->IsMet(); });
}

std::string VirusLabAllCondition::GetEditorText() const {
    return VirusLabConditionText::Join(Conditions, " && ");
}

void VirusLabAllCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    for (const Ref<IVirusLabCondition>& entry : Conditions) {
        if (entry) {
            entry->Validate(validation, owner);
        }
    }
}

}

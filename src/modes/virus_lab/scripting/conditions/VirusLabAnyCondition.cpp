/*
 * Passes when at least one set entry is met. A null entry counts as not met here, the reverse of
 * the all kind, so an unfilled slot cannot open the gate.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabAnyCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/scripting/conditions/VirusLabConditionText.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabAnyCondition, VirusLabConditionGroup) {}

bool VirusLabAnyCondition::IsMet() const {
    return std::ranges::any_of(Conditions,
                               [](const Ref<IVirusLabCondition>& entry) { return entry && entry->IsMet(); });
}

std::string VirusLabAnyCondition::GetEditorText() const {
    return VirusLabConditionText::Join(Conditions, " || ");
}

void VirusLabAnyCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // An empty list is a normal open gate for the all kind but can never pass here, so only this
    // kind reports it.
    if (Conditions.empty()) {
        validation.Error("VirusLab: '" + VirusLabQuestValidation::NameOf(owner) +
                             "' has empty any condition, it is never met",
                         owner);
    }
    VirusLabConditionGroup::Validate(validation, owner);
}

}

/*
 * Passes unless a set entry fails. A null entry counts as met, so the empty instance that other
 * components create by default works as an open gate.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabAllCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/scripting/conditions/VirusLabConditionText.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabAllCondition, VirusLabConditionGroup) {}

bool VirusLabAllCondition::IsMet() const {
    return std::ranges::all_of(Conditions,
                               [](const Ref<IVirusLabCondition>& entry) { return !entry || entry->IsMet(); });
}

std::string VirusLabAllCondition::GetEditorText() const {
    return VirusLabConditionText::Join(Conditions, " && ");
}

}

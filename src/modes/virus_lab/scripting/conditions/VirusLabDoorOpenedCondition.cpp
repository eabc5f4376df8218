/*
 * Asks the battle for the doors of a tag and passes if one of them is open. Where the chest
 * condition wants the whole tag done, a single door is enough here: of two doors, one open and one
 * shut, the condition is met.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabDoorOpenedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/chests/VirusLabDoor.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabDoorOpenedCondition, VirusLabCondition) {
    FIELD(Tag);
}

bool VirusLabDoorOpenedCondition::IsMet() const {
    if (!Tag) {
        return false;
    }
    const auto& doors = VirusLabQuestAccess::Battle().GetDoors(Tag);
    // Empty handles are skipped, and a tag with no doors gives false.
    return std::ranges::any_of(doors, [](const Handle<VirusLabDoor>& door) { return door && door->IsOpened(); });
}

std::string VirusLabDoorOpenedCondition::GetEditorText() const {
    return "door " + (Tag ? VirusLabQuestValidation::NameOf(*Tag) : std::string("?"));
}

void VirusLabDoorOpenedCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    // Without a tag there is nothing to look up or name, so the second check is left out.
    if (!Tag) {
        validation.Error("VirusLab: '" + name + "' has door condition without tag", owner);
        return;
    }
    // A tag that matches no door would keep the condition unmet for good, so it is reported while
    // authoring.
    if (VirusLabQuestAccess::Battle().GetDoors(Tag).empty()) {
        validation.Error("VirusLab: '" + name + "' requires door with tag '" + VirusLabQuestValidation::NameOf(*Tag) +
                             "', but level has no such door",
                         owner);
    }
}

}

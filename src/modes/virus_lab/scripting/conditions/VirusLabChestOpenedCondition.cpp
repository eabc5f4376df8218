/*
 * Asks the battle whether the chests of a tag are opened, and checks while authoring that the
 * level has such a chest. Nothing is cached, so the answer follows the battle's state.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabChestOpenedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

DESCRIBE(VirusLabChestOpenedCondition, VirusLabCondition) {
    FIELD(Tag);
}

bool VirusLabChestOpenedCondition::IsMet() const {
    // A missing tag means not met, and the battle is then not asked.
    return Tag && VirusLabQuestAccess::Battle().AreChestsOpened(Tag);
}

std::string VirusLabChestOpenedCondition::GetEditorText() const {
    return "chest " + (Tag ? VirusLabQuestValidation::NameOf(*Tag) : std::string("?")) + " opened";
}

void VirusLabChestOpenedCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    if (!Tag) {
        validation.Error("VirusLab: '" + name + "' has chest condition without tag", owner);
        // Stops here because the next check looks up chests by the tag and puts its name in the
        // message.
        return;
    }
    // With no chest of this tag the condition could never be met, and its content would stay
    // locked.
    if (VirusLabQuestAccess::Battle().GetChestsWithTag(Tag) == 0) {
        validation.Error("VirusLab: '" + name + "' requires chest with tag '" + VirusLabQuestValidation::NameOf(*Tag) +
                             "', but level has no such chest",
                         owner);
    }
}

}

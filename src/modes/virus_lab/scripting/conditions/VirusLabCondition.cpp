/*
 * Turns an optional text key into the line shown to the player, localising it at each request.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabCondition.h"

#include "engine/reflect/Describe.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(IVirusLabCondition) {}

DESCRIBE(VirusLabCondition, IVirusLabCondition) {
    FIELD(RequirementText).Optional();
}

std::optional<std::string> VirusLabCondition::GetRequirementText() const {
    // An empty key means there is nothing to say, so it never reaches the localisation.
    if (RequirementText.empty()) {
        return std::nullopt;
    }
    return Localized(RequirementText);
}

}

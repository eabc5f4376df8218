/*
 * Picks which farm counts and leaves to the derived kinds what its level is and how high it can
 * go. With a tag it is that farm; without one it is the highest level among the battle's farms.
 * Validation uses the same split.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabFarmCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabFarmCondition, VirusLabLevelCondition) {
    FIELD(Tag).Optional();
}

int VirusLabFarmCondition::CurrentLevel() const {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (Tag) {
        const auto& farms = battle.GetFarms(Tag);
        // Only the first farm of the tag is read, which is why Validate wants exactly one; with
        // none the level is 0.
        return farms.empty() ? 0 : GetFarmLevel(*farms.front());
    }
    // Farms at levels 1, 3 and 2 give 3; a level without farms gives 0.
    int best = 0;
    for (const auto& farm : battle.Farms()) {
        best = std::max(best, GetFarmLevel(*farm));
    }
    return best;
}

std::string VirusLabFarmCondition::TagName() const {
    return Tag ? VirusLabQuestValidation::NameOf(*Tag) : "any";
}

void VirusLabFarmCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    ValidateLevel(validation, owner, 1, GetLevelLimit());
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    if (Tag) {
        const int count = validation.CountFarmsWithTag(Tag.Get());
        // None would leave the level at 0, and with several the result would hang on their order.
        if (count != 1) {
            validation.Error(
                FormatInvariant("VirusLab: '{0}' requires farm with tag '{1}', but level has {2} such farms", name,
                                TagName(), count),
                owner);
        }
    } else if (!validation.HasFarms()) {
        validation.Error("VirusLab: '" + name + "' requires farm upgrade, but level has no farms", owner);
    }
}

}

/*
 * Compares the level a subclass reports with the designer's Level, and lets the subclass check
 * Level against a range it passes in.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"

namespace game {

DESCRIBE(VirusLabLevelCondition, VirusLabCondition) {
    FIELD(Level).Optional();
}

bool VirusLabLevelCondition::IsMet() const {
    // Level is moved to the saved scale first: with offset 1, Level 3 is met from saved level 2.
    return CurrentLevel() >= Level - LevelOffset();
}

void VirusLabLevelCondition::ValidateLevel(VirusLabQuestValidation& validation, const Object& owner, int min,
                                           int max) const {
    const int wanted = Level - LevelOffset();
    if (wanted >= min && wanted <= max) {
        return;
    }
    // The range is shifted back to the designer's scale to match Level: saved levels 0..4 with
    // offset 1 are printed as 1..5.
    validation.Error(FormatInvariant("VirusLab: '{0}' requires level {1}, available levels are {2}..{3}",
                                     VirusLabQuestValidation::NameOf(owner), Level, min + LevelOffset(),
                                     max + LevelOffset()),
                     owner);
}

}

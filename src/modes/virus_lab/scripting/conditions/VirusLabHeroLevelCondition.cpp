/*
 * Compares the lab's hero level with Level, and words that level twice: localized for the player,
 * fixed for the editor.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabHeroLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "presentation/localisation/LocalizationExtensions.h"

namespace game {

DESCRIBE(VirusLabHeroLevelCondition, IVirusLabCondition) {
    FIELD(Level).Optional();
}

bool VirusLabHeroLevelCondition::IsMet() const {
    // The comparison is inclusive: Level 5 is met at hero level 5 but not at 4.
    return VirusLabQuestAccess::Lab().HeroLevel() >= Level;
}

std::optional<std::string> VirusLabHeroLevelCondition::GetRequirementText() const {
    return Localized("viruslab.door.hero_level", Level);
}

std::string VirusLabHeroLevelCondition::GetEditorText() const {
    return FormatInvariant("hero level {0}", Level);
}

}

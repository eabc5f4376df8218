/*
 * Reads the battle's HeroReturnedToBase on each call; the condition neither sets nor clears it, so
 * it holds as long as that value does.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabHeroReturnedToBaseCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

namespace game {

DESCRIBE(VirusLabHeroReturnedToBaseCondition, VirusLabCondition) {}

bool VirusLabHeroReturnedToBaseCondition::IsMet() const {
    return VirusLabQuestAccess::Battle().HeroReturnedToBase;
}

std::string VirusLabHeroReturnedToBaseCondition::GetEditorText() const {
    return "hero returned to base";
}

}

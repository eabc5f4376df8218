/*
 * Asks the battle on each call and keeps no state of its own, so the answer can change from one
 * check to the next.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabHeroFightingCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

namespace game {

DESCRIBE(VirusLabHeroFightingCondition, VirusLabCondition) {}

bool VirusLabHeroFightingCondition::IsMet() const {
    return VirusLabQuestAccess::Battle().IsHeroFighting();
}

std::string VirusLabHeroFightingCondition::GetEditorText() const {
    return "hero fighting";
}

}

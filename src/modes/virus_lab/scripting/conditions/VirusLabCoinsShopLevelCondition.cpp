/*
 * Gates content on the coins shop's star, leaving the comparison with Level to the base class.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabCoinsShopLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabCoinsShopLevelCondition, VirusLabLevelCondition) {}

// Hands over the star just as the lab's state keeps it, with no adjustment here.
int VirusLabCoinsShopLevelCondition::CurrentLevel() const {
    return VirusLabQuestAccess::Lab().CoinsStar();
}

std::string VirusLabCoinsShopLevelCondition::GetEditorText() const {
    return FormatInvariant("coins shop {0}", Level);
}

void VirusLabCoinsShopLevelCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // The upper limit follows the config: with 4 entries in CoinsStars the range passed on is 1 to
    // 4.
    const int stars = static_cast<int>(VirusLabQuestAccess::Battle().Config()->CoinsStars.size());
    ValidateLevel(validation, owner, 1, stars);
}

}

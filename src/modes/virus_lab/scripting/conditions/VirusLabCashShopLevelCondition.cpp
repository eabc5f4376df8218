/*
 * Gates content on the cash shop's star, leaving the comparison with Level to the base class.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabCashShopLevelCondition.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/state/VirusLabConfig.h"

namespace game {

DESCRIBE(VirusLabCashShopLevelCondition, VirusLabLevelCondition) {}

// This is the raw star, counted from 0; LevelOffset makes up the difference, so star 2 stands for
// level 3.
int VirusLabCashShopLevelCondition::CurrentLevel() const {
    return VirusLabQuestAccess::Lab().CashStar();
}

std::string VirusLabCashShopLevelCondition::GetEditorText() const {
    return FormatInvariant("cash shop {0}", Level);
}

void VirusLabCashShopLevelCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    // With 4 stars the last one is star 3, or level 4, so the count itself is the upper limit.
    const int stars = static_cast<int>(VirusLabQuestAccess::Battle().Config()->CashStars.size());
    ValidateLevel(validation, owner, 1, stars);
}

}

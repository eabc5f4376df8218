/*
 * Ties a shop level objective to the cash shop: the current level comes from the lab's cash star,
 * the focus from the base zone, and the upper limit for validation from the configured stars.
 * Level and Text are inherited fields, described again here for this type.
 */
#include "modes/virus_lab/quests/objectives/VirusLabCashShopLevelObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"

namespace game {

DESCRIBE(VirusLabCashShopLevelObjectiveData, VirusLabLevelObjectiveData) {
    FIELD(Level).Optional();
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabCashShopLevelObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabCashShopLevelObjective>(quest, *this);
}

int VirusLabCashShopLevelObjective::Level() const {
    return VirusLabQuestAccess::Lab().CashStar();
}

bool VirusLabCashShopLevelObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    // Cleared first, so a missing base zone leaves no stale target behind.
    target = {};
    const auto& baseZone = VirusLabQuestAccess::Battle().BaseZone;
    if (!baseZone) {
        return false;
    }
    target = baseZone->GetFocusTarget();
    return true;
}

void VirusLabCashShopLevelObjective::Validate(VirusLabQuestValidation& validation) const {
    // Five configured stars make 1 to 5 the limits passed on.
    const int stars = static_cast<int>(VirusLabQuestAccess::Battle().Config()->CashStars.size());
    ValidateLevel(validation, 1, stars);
}

}

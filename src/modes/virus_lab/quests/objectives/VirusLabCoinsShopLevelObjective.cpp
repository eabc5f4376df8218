/*
 * Ties a shop level objective to the coins shop: the current level comes from the lab's coins star
 * and the upper limit for validation from the configured stars. It offers no place to point at.
 */
#include "modes/virus_lab/quests/objectives/VirusLabCoinsShopLevelObjective.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/state/VirusLabConfig.h"
#include "modes/virus_lab/world/hero/VirusLabBaseZone.h"

namespace game {

DESCRIBE(VirusLabCoinsShopLevelObjectiveData, VirusLabLevelObjectiveData) {
    FIELD(Level).Optional();
    FIELD(Text).Optional();
}

Ref<VirusLabQuestObjective> VirusLabCoinsShopLevelObjectiveData::Create(const Handle<VirusLabQuest>& quest) const {
    return New<VirusLabCoinsShopLevelObjective>(quest, *this);
}

int VirusLabCoinsShopLevelObjective::Level() const {
    return VirusLabQuestAccess::Lab().CoinsStar();
}

bool VirusLabCoinsShopLevelObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    // The target is still cleared, so a caller that reuses one does not keep the previous
    // objective's place.
    target = {};
    return false;
}

void VirusLabCoinsShopLevelObjective::Validate(VirusLabQuestValidation& validation) const {
    const int stars = static_cast<int>(VirusLabQuestAccess::Battle().Config()->CoinsStars.size());
    // Three configured stars make 1 to 3 the limits passed on.
    ValidateLevel(validation, 1, stars);
}

}

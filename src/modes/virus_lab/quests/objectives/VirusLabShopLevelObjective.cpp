/*
 * Calls Refresh on each shop change between Attach and Detach, which removes the stored
 * subscription and resets it to none.
 */
#include "modes/virus_lab/quests/objectives/VirusLabShopLevelObjective.h"

#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

namespace game {

void VirusLabShopLevelObjective::Attach() {
    _subscription = VirusLabQuestAccess::Battle().OnShopChanged.Add(this, &VirusLabShopLevelObjective::Refresh);
}

void VirusLabShopLevelObjective::Detach() {
    VirusLabQuestAccess::Battle().OnShopChanged.Remove(_subscription);
    _subscription = Subscription::None;
}

}

/*
 * Binds the currency price to the event's cash. The balance is read and spent on the lab's
 * component, while change callbacks hang on the running battle, so Subscribe and Unsubscribe need
 * a live scene.
 */
#include "modes/virus_lab/quests/VirusLabCashCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

namespace game {

DESCRIBE(VirusLabCashCost, VirusLabCurrencyCost) {}

int VirusLabCashCost::Available() const {
    return VirusLabQuestAccess::Lab().Cash();
}

void VirusLabCashCost::Spend() const {
    VirusLabQuestAccess::Lab().SpendCash(Amount);
}

Subscription VirusLabCashCost::Subscribe(Callback action) const {
    return VirusLabQuestAccess::Battle().OnCashChanged.Add(std::move(action));
}

void VirusLabCashCost::Unsubscribe(Subscription subscription) const {
    VirusLabQuestAccess::Battle().OnCashChanged.Remove(subscription);
}

}

/*
 * Binds the currency price to the event's coins. Reading and spending go to the lab's component,
 * but the change event belongs to the running battle, so a subscription must be removed while the
 * scene still exists.
 */
#include "modes/virus_lab/quests/VirusLabCoinsCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"

namespace game {

DESCRIBE(VirusLabCoinsCost, VirusLabCurrencyCost) {}

int VirusLabCoinsCost::Available() const {
    return VirusLabQuestAccess::Lab().Coins();
}

void VirusLabCoinsCost::Spend() const {
    VirusLabQuestAccess::Lab().SpendCoins(Amount);
}

Subscription VirusLabCoinsCost::Subscribe(Callback action) const {
    return VirusLabQuestAccess::Battle().OnCoinsChanged.Add(std::move(action));
}

void VirusLabCoinsCost::Unsubscribe(Subscription subscription) const {
    VirusLabQuestAccess::Battle().OnCoinsChanged.Remove(subscription);
}

}

#include "modes/virus_lab/quests/VirusLabCoinsCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"

namespace game {

DESCRIBE(VirusLabCoinsCost, IVirusLabQuestCost) {
    FIELD(Amount).Optional();
}

int VirusLabCoinsCost::Count() const {
    return Amount;
}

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

void VirusLabCoinsCost::AddRequirement() const {}

void VirusLabCoinsCost::RemoveRequirement() const {}

void VirusLabCoinsCost::SetSourcesMarked(bool marked) const {}

bool VirusLabCoinsCost::TryGetSourceFocus(VirusLabFocusTarget& target) const {
    target = {};
    return false;
}

void VirusLabCoinsCost::Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {}

}

#include "modes/virus_lab/quests/VirusLabCashCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"

namespace game {

DESCRIBE(VirusLabCashCost, IVirusLabQuestCost) {
    FIELD(Amount).Optional();
}

int VirusLabCashCost::Count() const {
    return Amount;
}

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

void VirusLabCashCost::AddRequirement() const {}

void VirusLabCashCost::RemoveRequirement() const {}

void VirusLabCashCost::SetSourcesMarked(bool marked) const {}

bool VirusLabCashCost::TryGetSourceFocus(VirusLabFocusTarget& target) const {
    target = {};
    return false;
}

void VirusLabCashCost::Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {}

}

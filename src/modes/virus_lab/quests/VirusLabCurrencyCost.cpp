/*
 * Supplies the part of a price that is the same for each currency: the amount asked, and empty
 * answers for demand, marking and validation.
 */
#include "modes/virus_lab/quests/VirusLabCurrencyCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"

namespace game {

DESCRIBE(VirusLabCurrencyCost, IVirusLabQuestCost) {
    FIELD(Amount).Optional();
}

int VirusLabCurrencyCost::Count() const {
    return Amount;
}

void VirusLabCurrencyCost::AddRequirement() const {}

void VirusLabCurrencyCost::RemoveRequirement() const {}

void VirusLabCurrencyCost::SetSourcesMarked(bool marked) const {}

bool VirusLabCurrencyCost::TryGetSourceFocus(VirusLabFocusTarget& target) const {
    // Cleared although nothing is ever found, so no earlier target survives the call.
    target = {};
    return false;
}

void VirusLabCurrencyCost::Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {}

}

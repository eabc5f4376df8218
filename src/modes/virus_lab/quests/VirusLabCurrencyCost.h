#pragma once

#include "modes/virus_lab/quests/IVirusLabQuestCost.h"

namespace game {

/// A price of a deliver objective paid in one of the event's currencies. The currency is not an item in the quest
/// book and no world object yields it, so only how much is held, spent and watched is left to each kind.
class VirusLabCurrencyCost : public IVirusLabQuestCost {
public:
    int Amount = 1;

    int Count() const override;
    void AddRequirement() const override;
    void RemoveRequirement() const override;
    void SetSourcesMarked(bool marked) const override;
    bool TryGetSourceFocus(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const override;
};

}

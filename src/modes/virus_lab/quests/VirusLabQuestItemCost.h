/*
 * Declares the price made of a single item kind and an amount, leaving subscription and the
 * hand-over itself to its base.
 */
#pragma once

#include "modes/virus_lab/quests/VirusLabQuestItemPrice.h"

#include <vector>

namespace game {

/// A price of a deliver objective: quest items of one kind.
class VirusLabQuestItemCost final : public VirusLabQuestItemPrice {
public:
    Ref<VirusLabQuestItemConfig> Item;
    // Read anew both when the demand is filed and when it is withdrawn, so it must not change in
    // between.
    int Amount = 1;

    int Count() const override;
    int Available() const override;
    void Spend() const override;
    void AddRequirement() const override;
    void RemoveRequirement() const override;
    void SetSourcesMarked(bool marked) const override;
    bool TryGetSourceFocus(VirusLabFocusTarget& target) const override;
    void Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const override;
};

}

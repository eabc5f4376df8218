/*
 * Implements a price of some number of one quest item. Holding, spending and watching go through
 * the shared base, the demand goes to the quest book, and marking and focus go to the battle.
 * Validation reports a missing item and otherwise passes the amount on to the validator's own
 * tally.
 */
#include "modes/virus_lab/quests/VirusLabQuestItemCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusSources.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

namespace game {

DESCRIBE(VirusLabQuestItemCost, IVirusLabQuestCost) {
    FIELD(Item);
    FIELD(Amount).Optional();
}

int VirusLabQuestItemCost::Count() const {
    return Amount;
}

// The whole stock, not capped at Amount: a hero with 5 items facing a price of 3 gets 5.
int VirusLabQuestItemCost::Available() const {
    return HeldCount(Item);
}

void VirusLabQuestItemCost::Spend() const {
    SpendItem(Item, Amount);
}

void VirusLabQuestItemCost::AddRequirement() const {
    VirusLabQuestAccess::Battle().Quests->AddRequiredItem(Item.Get(), Amount);
}

void VirusLabQuestItemCost::RemoveRequirement() const {
    // The demand is withdrawn by adding its negative, so 3 filed is undone by -3. Each call must
    // pair with one AddRequirement, or the book's total drifts.
    VirusLabQuestAccess::Battle().Quests->AddRequiredItem(Item.Get(), -Amount);
}

void VirusLabQuestItemCost::SetSourcesMarked(bool marked) const {
    // An unset item has no sources to mark.
    if (Item) {
        VirusLabQuestAccess::Battle().SetQuestItemMarked(Item, marked);
    }
}

bool VirusLabQuestItemCost::TryGetSourceFocus(VirusLabFocusTarget& target) const {
    target = {};
    if (!Item) {
        return false;
    }
    return VirusLabQuestAccess::Battle().TryGetQuestItemFocus(Item, target);
}

void VirusLabQuestItemCost::Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {
    if (!Item) {
        validation.Error("VirusLab quest '" + VirusLabQuestValidation::NameOf(*quest.Config) +
                             "': deliver objective has no item",
                         *quest.Config);
        // Stops here, because without an item there is no demand to record for this quest.
        return;
    }
    validation.AddRequiredItem(Item.Get(), Amount, quest);
}

}

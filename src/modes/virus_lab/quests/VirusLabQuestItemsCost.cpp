/*
 * Implements a price of several quest items, one of each listed entry. Count and Available both
 * count entries rather than pieces, so the two can be compared directly. Demand, marking and
 * spending walk the same list, and focus leads to the nearest item the hero still lacks.
 */
#include "modes/virus_lab/quests/VirusLabQuestItemsCost.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/VirusLabQuests.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusSources.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/focus/VirusLabNearestFocus.h"
#include "modes/virus_lab/quests/items/VirusLabQuestItemRules.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabQuestItemConfig.h"

namespace game {

DESCRIBE(VirusLabQuestItemsCost, IVirusLabQuestCost) {
    FIELD(Items).Optional();
}

int VirusLabQuestItemsCost::Count() const {
    return static_cast<int>(Items.size());
}

// Counts entries of which at least one piece is held. For a list of A, B and C, a hero with 5 of A
// and 1 of C gets 2 out of 3; spare pieces of A do not make up for the missing B.
int VirusLabQuestItemsCost::Available() const {
    int held = 0;
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        if (HeldCount(item) > 0) {
            ++held;
        }
    }
    return held;
}

void VirusLabQuestItemsCost::Spend() const {
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        // One piece per entry. SpendItem passes over an empty entry and clears an item's leftover
        // drops once it is no longer useful.
        SpendItem(item, 1);
    }
}

void VirusLabQuestItemsCost::AddRequirement() const {
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        VirusLabQuestAccess::Battle().Quests->AddRequiredItem(item.Get(), 1);
    }
}

void VirusLabQuestItemsCost::RemoveRequirement() const {
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        // Mirrors AddRequirement entry by entry, so the list has to be the same at both calls for
        // the demand to return to where it was.
        VirusLabQuestAccess::Battle().Quests->AddRequiredItem(item.Get(), -1);
    }
}

void VirusLabQuestItemsCost::SetSourcesMarked(bool marked) const {
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        // Empty entries are skipped, so the rest of the list is still marked.
        if (item) {
            VirusLabQuestAccess::Battle().SetQuestItemMarked(item, marked);
        }
    }
}

bool VirusLabQuestItemsCost::TryGetSourceFocus(VirusLabFocusTarget& target) const {
    target = {};
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    VirusLabNearestFocus nearest(VirusLabQuestAccess::HeroPosition());
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        // Items already held are left out, so the hero is pointed only to what is missing, even if
        // a source of a held item is closer.
        if (!item || HeldCount(item) > 0) {
            continue;
        }
        VirusLabFocusTarget candidate;
        if (battle.TryGetQuestItemFocus(item, candidate)) {
            // Only items with a known source are offered; one that cannot be located does not hide
            // the others.
            nearest.Offer(candidate);
        }
    }
    return nearest.TryGetTarget(target);
}

void VirusLabQuestItemsCost::Validate(VirusLabQuestValidation& validation, const VirusLabQuest& quest) const {
    const std::string prefix = "VirusLab quest '" + VirusLabQuestValidation::NameOf(*quest.Config) + "'";
    // An empty list would ask for nothing, with Count and Available both 0, so it is reported as
    // an error of the quest.
    if (Items.empty()) {
        validation.Error(prefix + ": deliver objective has no items", *quest.Config);
        return;
    }
    for (const Ref<VirusLabQuestItemConfig>& item : Items) {
        if (!item) {
            validation.Error(prefix + ": deliver objective has empty item", *quest.Config);
            // Goes on after an empty entry, so one pass reports each of them and still records the
            // demand for the valid items.
            continue;
        }
        validation.AddRequiredItem(item.Get(), 1, quest);
    }
}

}

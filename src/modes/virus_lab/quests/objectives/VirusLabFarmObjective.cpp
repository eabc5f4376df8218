/*
 * Tracks the level of one tagged farm, or the highest level among all farms when no tag is set.
 * Attach reads the level and subscribes to farm changes; each change reads it again, stores it in
 * CurrentLevel and refreshes the quest, whose completion test uses that stored value. What counts
 * as a level is left to the subclass through GetFarmLevel, which the focus search uses too, so
 * both judge farms by the same measure.
 */
#include "modes/virus_lab/quests/objectives/VirusLabFarmObjective.h"

#include "engine/format/Format.h"
#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/farms/VirusLabFarm.h"
#include "modes/virus_lab/objects/farms/VirusLabFarmPoint.h"
#include "modes/virus_lab/quests/VirusLabQuest.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/VirusLabQuestConfig.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

namespace game {

// Level and Text are inherited members, registered here because this description is where the farm
// records expose them.
DESCRIBE(VirusLabFarmObjectiveData, VirusLabLevelObjectiveData) {
    FIELD(Level).Optional();
    FIELD(Text).Optional();
    FIELD(Tag).Optional();
}

VirusLabFarmObjective::VirusLabFarmObjective(Handle<VirusLabQuest> quest, const VirusLabFarmObjectiveData& data)
    : VirusLabLevelObjective(quest, data), _farmData(data) {}

void VirusLabFarmObjective::RefreshLevel() {
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (_farmData.Tag) {
        const auto& farms = battle.GetFarms(_farmData.Tag);
        // No farm with the tag reads as level 0. If several carry it, only the first counts, which
        // is why Validate insists on exactly one.
        CurrentLevel = farms.empty() ? 0 : GetFarmLevel(*farms.front());
        return;
    }
    // Starting from 0 gives a battle without farms the same reading as a missing tagged farm.
    int best = 0;
    for (const auto& farm : battle.Farms()) {
        best = std::max(best, GetFarmLevel(*farm));
    }
    CurrentLevel = best;
}

void VirusLabFarmObjective::Attach() {
    // Takes the first reading directly, so a level reached before the objective began counts
    // without waiting for a change.
    RefreshLevel();
    _subscription = VirusLabQuestAccess::Battle().OnFarmChanged.Add(this, &VirusLabFarmObjective::HandleFarmChanged);
}

void VirusLabFarmObjective::Detach() {
    VirusLabQuestAccess::Battle().OnFarmChanged.Remove(_subscription);
    _subscription = Subscription::None;
}

void VirusLabFarmObjective::HandleFarmChanged() {
    // Must come before the quest refresh, because IsCompleted compares the cached CurrentLevel and
    // would otherwise judge the old level.
    RefreshLevel();
    Quest->RefreshObjective();
}

bool VirusLabFarmObjective::TryGetFocusTarget(VirusLabFocusTarget& target) const {
    // Cleared first, so a false return leaves no earlier target behind.
    target = {};
    VirusLabBattle& battle = VirusLabQuestAccess::Battle();
    if (_farmData.Tag) {
        const auto& farms = battle.GetFarms(_farmData.Tag);
        if (farms.empty()) {
            return false;
        }
        target = farms.front()->Point()->GetFocusTarget();
        return true;
    }
    const Vector2 hero = VirusLabQuestAccess::HeroPosition();
    const VirusLabFarm* chosen = nullptr;
    int chosenLevel = 0;
    float chosenDistance = 0;
    for (const auto& farm : battle.Farms()) {
        const int level = GetFarmLevel(*farm);
        // Squared distance is enough for comparing and saves a square root.
        const float distance = (farm->Point()->GetTransform().Position2D() - hero).SqrMagnitude();
        // The level decides first and distance only breaks ties. Given level 2 at squared distance
        // 9, level 3 at 100 and level 3 at 64, the choice moves along the list and ends on the
        // last. This leads the hero to the nearest of the farms whose level RefreshLevel reports.
        const bool better = !chosen || level > chosenLevel || (level == chosenLevel && distance < chosenDistance);
        if (better) {
            chosen = &*farm;
            chosenLevel = level;
            chosenDistance = distance;
        }
    }
    if (!chosen) {
        return false;
    }
    target = chosen->Point()->GetFocusTarget();
    return true;
}

void VirusLabFarmObjective::Validate(VirusLabQuestValidation& validation) const {
    // The lower bound of 1 rejects a goal equal to saved level 0, which would be complete from the
    // start.
    ValidateLevel(validation, 1, GetLevelLimit());
    const VirusLabQuestConfig& quest = *Quest->Config;
    if (_farmData.Tag) {
        // Both zero and several farms are errors: with none there is nothing to upgrade, and with
        // several the tracking would follow just the first.
        const int count = validation.CountFarmsWithTag(_farmData.Tag.Get());
        if (count != 1) {
            validation.Error(FormatInvariant("VirusLab quest '{0}': level has {1} farms with tag '{2}', expected "
                                             "exactly one",
                                             VirusLabQuestValidation::NameOf(quest), count,
                                             VirusLabQuestValidation::NameOf(*_farmData.Tag)),
                             quest);
        }
    } else if (!validation.HasFarms()) {
        validation.Error(
            "VirusLab quest '" + VirusLabQuestValidation::NameOf(quest) + "': level has no farms to upgrade", quest);
    }
}

}

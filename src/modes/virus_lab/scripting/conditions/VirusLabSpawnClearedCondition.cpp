/*
 * Checks that the spawn points sharing a tag are cleared, asking the battle for them on each call.
 * Validation uses the same lookup to report a tag that no point carries, and points that do not
 * spawn just once.
 */
#include "modes/virus_lab/scripting/conditions/VirusLabSpawnClearedCondition.h"

#include "engine/reflect/Describe.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/VirusLabQuestAccess.h"
#include "modes/virus_lab/quests/validation/VirusLabQuestValidation.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <algorithm>

namespace game {

DESCRIBE(VirusLabSpawnClearedCondition, VirusLabCondition) {
    FIELD(Tag);
}

bool VirusLabSpawnClearedCondition::IsMet() const {
    if (!Tag) {
        return false;
    }
    const auto& points = VirusLabQuestAccess::Battle().GetSpawnPoints(Tag);
    // all_of is true for an empty range, so without this test a tag with no points would count as
    // cleared.
    if (points.empty()) {
        return false;
    }
    // A handle that no longer points to an object fails the test, so the condition stays unmet.
    return std::ranges::all_of(points,
                               [](const Handle<VirusLabSpawnPoint>& point) { return point && point->IsCleared(); });
}

std::string VirusLabSpawnClearedCondition::GetEditorText() const {
    return "cleared " + (Tag ? VirusLabQuestValidation::NameOf(*Tag) : std::string("?"));
}

void VirusLabSpawnClearedCondition::Validate(VirusLabQuestValidation& validation, const Object& owner) const {
    const std::string name = VirusLabQuestValidation::NameOf(owner);
    if (!Tag) {
        validation.Error("VirusLab: '" + name + "' has spawn cleared condition without tag", owner);
        return;
    }
    const std::string tag = VirusLabQuestValidation::NameOf(*Tag);
    const auto& points = VirusLabQuestAccess::Battle().GetSpawnPoints(Tag);
    // An empty list is an error here, because IsMet would stay false for it.
    if (points.empty()) {
        validation.Error(
            "VirusLab: '" + name + "' waits for spawn '" + tag + "' to be cleared, but level has no such point", owner);
        return;
    }
    for (const Handle<VirusLabSpawnPoint>& point : points) {
        // A point without SpawnOnce can fill again after being cleared, so waiting on it is
        // reported. Empty handles are skipped, as there is nothing to read.
        if (point && !point->SpawnOnce) {
            validation.Error("VirusLab: '" + name + "' waits for spawn '" + tag + "' to be cleared, but '" +
                                 VirusLabQuestValidation::NameOf(*point) + "' respawns",
                             *point);
        }
    }
}

}

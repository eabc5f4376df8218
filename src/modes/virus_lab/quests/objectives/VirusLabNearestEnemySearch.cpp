/*
 * Keeps the nearest living unit and the nearest spawn point seen over any number of Add calls,
 * then turns the better one into a focus target. HeroPosition and ExcludeTags must be set before
 * the first Add, because distances and exclusions are settled there. The running minimums are
 * never reset, so each new search needs a fresh object.
 */
#include "modes/virus_lab/quests/objectives/VirusLabNearestEnemySearch.h"

#include "battle/units/UnitHealth.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/Unit.h"
#include "modes/virus_lab/objects/enemies/VirusLabSpawnPoint.h"
#include "modes/virus_lab/quests/focus/VirusLabFocusTarget.h"
#include "modes/virus_lab/state/VirusLabTagConfig.h"

#include <algorithm>

namespace game {

namespace {

bool IsExcluded(const VirusLabSpawnPoint& point, const std::vector<Ref<VirusLabTagConfig>>* excludeTags) {
    if (!excludeTags) {
        return false;
    }
    // Unset tags are passed over and exclude nothing.
    return std::ranges::any_of(*excludeTags,
                               [&point](const Ref<VirusLabTagConfig>& tag) { return tag && point.HasTag(*tag); });
}

}

void VirusLabNearestEnemySearch::Add(std::span<const Handle<VirusLabSpawnPoint>> points) {
    for (const Handle<VirusLabSpawnPoint>& point : points) {
        if (!point || IsExcluded(*point, ExcludeTags)) {
            continue;
        }
        const float pointDistance = (point->GetTransform().Position2D() - HeroPosition).SqrMagnitude();
        // The strict comparison keeps the first of two equally near points.
        if (pointDistance < NearestPointDistance) {
            NearestPoint = point;
            NearestPointDistance = pointDistance;
        }
        // Runs for every accepted point, not just the nearest, because a farther point may have a
        // unit standing closer to the hero.
        for (const Handle<Unit>& unit : point->AliveUnits()) {
            if (!unit || unit->Health->IsDead) {
                continue;
            }
            const float unitDistance = (unit->Transform->Position - HeroPosition).SqrMagnitude();
            if (unitDistance < NearestUnitDistance) {
                NearestUnit = unit;
                NearestUnitDistance = unitDistance;
            }
        }
    }
}

bool VirusLabNearestEnemySearch::TryGetTarget(VirusLabFocusTarget& target) const {
    // A unit wins whatever the distances: with an empty point at squared distance 4 and a living
    // unit at 400, the unit is chosen.
    if (NearestUnit) {
        target = VirusLabFocusTarget::ForUnit(*NearestUnit);
        return true;
    }
    if (NearestPoint) {
        target = NearestPoint->GetFocusTarget();
        return true;
    }
    target = {};
    return false;
}

}

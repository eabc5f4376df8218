/*
 * Gives units path following and walking distances. NavInfo records the last reachable position on
 * the current landscape's map, and NavDistanceMap starts its distances and random points from
 * there. MoveByNavPath works apart from both: it takes a finished path and only sets the unit's
 * direction, one waypoint after another.
 */
#include "battle/behaviours/components/Navigation.h"

#include "battle/runtime/arena/Arena.h"
#include "battle/runtime/arena/Landscape.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "battle/units/UnitTransform.h"
#include "battle/units/unit/IUnitMove.h"
#include "battle/units/unit/Unit.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"

namespace game {

namespace {

constexpr float SmallestWaypointRadius = 0.1f;

NavigationMap& CurrentMap() {
    return *Battle::Active->Arena->Landscape->NavigationMap;
}

}

DESCRIBE(NavInfo) {}

DESCRIBE(MoveByNavPath) {}

DESCRIBE(NavDistanceMap) {}

bool IsWaypointReached(const Unit& unit, Vector2 waypoint, float time) {
    // At speed 3, multiplier 1 and 0.05 seconds the reach is 0.3. The lower bound of 0.1 lets a
    // slow or paused unit arrive too, as its two steps may come to 0 or less.
    const float twoSteps = 2.0f * unit.Move->Speed() * unit.Move->SpeedMultiplayer() * time;
    return Vector2::Distance(waypoint, unit.Transform->Position) < std::max(SmallestWaypointRadius, twoSteps);
}

NavInfo::NavInfo(game::Unit& unit) : Unit(unit), LastPointInArea(unit.Transform->Position) {}

void NavInfo::Update(float time) {
    const Vector2 position = Unit->Transform->Position;
    if (CurrentMap().IsPointReachable(position)) {
        LastPointInArea = position;
    }
}

MoveByNavPath::MoveByNavPath(game::Unit& unit) : Unit(unit) {}

void MoveByNavPath::Update(float time) {
    if (!HasPath()) {
        return;
    }
    // At most one waypoint is passed in an update. After the last one, ResetPath also stops the
    // unit, through SetPath.
    if (IsWaypointReached(*Unit, _currentPath[_currentPathIndex], time)) {
        ++_currentPathIndex;
        if (_currentPathIndex >= std::ssize(_currentPath)) {
            ResetPath();
            return;
        }
    }
    Unit->Move->SetDirection((_currentPath[_currentPathIndex] - Unit->Transform->Position).Normalized());
}

void MoveByNavPath::SetPath(const std::vector<Vector2>& path) {
    _currentPath = path;
    _currentPathIndex = 0;
    if (!HasPath()) {
        Unit->Move->SetDirection(Vector2::Zero);
    }
}

NavDistanceMap::NavDistanceMap(game::Unit& unit) : Unit(unit) {}

void NavDistanceMap::Update(float time) {
    if (Enabled) {
        // Measured from the last reachable point, so the start does not follow a unit that is
        // pushed off walkable ground.
        CurrentMap().CalculateDistanceMap(_navInfo->LastPointInArea, AttentionDistance, _distanceMap);
    }
}

// Must run before GetRandomPointInSameZone, since _navInfo is set only here; Update reads it as
// soon as Enabled is true.
void NavDistanceMap::Enable(float attentionDistance) {
    AttentionDistance = attentionDistance;
    Enabled = true;
    _navInfo = Unit->GetSingleComponent<NavInfo>();
}

float NavDistanceMap::GetDistanceToPoint(Vector2 point) const {
    return CurrentMap().GetDistanceToPoint(point, _distanceMap);
}

Vector2 NavDistanceMap::GetRandomPointInSameZone(float minDistance, float maxDistance) const {
    // This only logs, and the search below still runs. A negative maxDistance skips the check.
    if (maxDistance >= 0.0f && maxDistance > AttentionDistance) {
        Log::Error("Random point in range greater than attention distance");
    }
    // The grid has no width until a first map is calculated; until then the search gets null
    // instead of distances.
    const Array2D<float>* distances = _distanceMap.Width() > 0 ? &_distanceMap : nullptr;
    return CurrentMap().GetRandomPointInSameZone(_navInfo->LastPointInArea, distances, minDistance, maxDistance);
}

}

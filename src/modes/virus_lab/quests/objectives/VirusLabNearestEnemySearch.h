#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/reflect/TypeInfo.h"

#include <limits>
#include <span>
#include <vector>

namespace game {

class Unit;
class VirusLabFocusTarget;
class VirusLabSpawnPoint;
class VirusLabTagConfig;

/// Finds where to point the hero among spawn points: a living enemy anywhere among them beats any empty point.
struct VirusLabNearestEnemySearch {
    Vector2 HeroPosition;
    const std::vector<Ref<VirusLabTagConfig>>* ExcludeTags = nullptr;  ///< None excludes nothing.
    Handle<Unit> NearestUnit;
    float NearestUnitDistance = std::numeric_limits<float>::max();  ///< Squared.
    Handle<VirusLabSpawnPoint> NearestPoint;
    float NearestPointDistance = std::numeric_limits<float>::max();  ///< Squared.

    void Add(std::span<const Handle<VirusLabSpawnPoint>> points);
    bool TryGetTarget(VirusLabFocusTarget& target) const;
};

}

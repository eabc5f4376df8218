#pragma once

#include "battle/behaviours/components/IUnitComponentCreator.h"
#include "core/containers/Array2D.h"
#include "core/interfaces/IUpdatable.h"
#include "engine/math/Vector2.h"
#include "engine/reflect/TypeInfo.h"

#include <string_view>
#include <vector>

namespace game {

class Unit;

/// Whether the unit is so near a waypoint that two more steps of that length would take it past.
bool IsWaypointReached(const Unit& unit, Vector2 waypoint, float time);

/// Remembers where its unit last stood on walkable ground.
class NavInfo final : public IUpdatable, public INamedComponent {
public:
    Handle<game::Unit> Unit;
    Vector2 LastPointInArea;

    explicit NavInfo(game::Unit& unit);

    std::string_view GetName() const override { return "NavInfo"; }
    void Update(float time) override;
};

/// Steers its unit along the waypoints that it is given.
class MoveByNavPath final : public IUpdatable, public INamedComponent {
public:
    Handle<game::Unit> Unit;

    explicit MoveByNavPath(game::Unit& unit);

    std::string_view GetName() const override { return "MoveByNavPath"; }
    void Update(float time) override;

    void SetPath(const std::vector<Vector2>& path);
    void ResetPath() { SetPath({}); }
    bool HasPath() const { return !_currentPath.empty(); }
    const std::vector<Vector2>& Path() const { return _currentPath; }
    int PathIndex() const { return _currentPathIndex; }

private:
    std::vector<Vector2> _currentPath;
    int _currentPathIndex = 0;
};

/// Keeps the walking distances from its unit to the tiles around it, once it is enabled. Needs the unit's NavInfo.
class NavDistanceMap final : public IUpdatable, public INamedComponent {
public:
    Handle<game::Unit> Unit;
    bool Enabled = false;
    float AttentionDistance = 0.0f;

    explicit NavDistanceMap(game::Unit& unit);

    std::string_view GetName() const override { return "NavDistanceMap"; }
    void Update(float time) override;

    void Enable(float attentionDistance);
    /// -1 outside the grid.
    float GetDistanceToPoint(Vector2 point) const;
    Vector2 GetRandomPointInSameZone(float minDistance, float maxDistance) const;

private:
    Array2D<float> _distanceMap;
    Handle<NavInfo> _navInfo;
};

}

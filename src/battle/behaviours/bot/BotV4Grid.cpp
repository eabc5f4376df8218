/*
 * Turns the walkable map and the wall colliders into a tile grid, and answers where the hero can
 * stand and how to walk there. Bind must run first, since it sizes the arrays. After that Refresh
 * marks the blocked tiles, ComputeReachable floods steps out from the hero, and the standing
 * queries read those steps. FillDistance and Search share _wave as their queue, so an IBotV4Avoid
 * that is asked during a search must not start a flood or another search on the same grid.
 */
#include "battle/behaviours/bot/BotV4Grid.h"

#include "battle/behaviours/bot/BotV4Tune.h"
#include "battle/behaviours/bot/BotV4Zone.h"
#include "battle/runtime/core/Battle.h"
#include "battle/runtime/core/BattleConfig.h"
#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/NavigationMap.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace game {

namespace {

QueryFilter Walls() {
    return QueryFilter::Solid(LayerMask::Only(Battle::Config->Layers.Environment));
}

/// Straight steps come first, so that paths prefer them.
constexpr Vector2Int Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

}

// Geometry is set before Size() is asked, because Size() forwards to it. The zeroes make the next
// Refresh scan at once, and let every tile count as reachable until ComputeReachable has run.
void BotV4Grid::Bind(Ref<IBotV4Geometry> geometry) {
    Geometry = std::move(geometry);
    const Vector2Int size = Size();
    Blocked = {size.X, size.Y};
    StepsFromHero = {size.X, size.Y};
    _parent = {size.X, size.Y};
    ReachableCount = 0;
    NextRescanTime = 0.0f;
}

bool BotV4Grid::EnsureNav(NavigationMap& nav, float heroRadius) {
    HeroRadius = heroRadius;
    const BotV4NavGeometry* bound = Cast<BotV4NavGeometry>(Geometry.AsObject());
    if (bound && bound->Nav.Get() == &nav) {
        return false;
    }
    Bind(New<BotV4NavGeometry>(nav));
    return true;
}

// Rebuilds only Blocked. StepsFromHero keeps its old values until ComputeReachable runs again, so
// a wall that has just appeared still looks reachable up to then.
void BotV4Grid::Refresh() {
    if (Time::Now() < NextRescanTime) {
        return;
    }
    NextRescanTime = Time::Now() + RescanInterval;
    const auto scope = Prof::Start(ProfMarkersBot::WallMapScan);
    ScanObstacles();
    scope.Section(ProfMarkersBot::WallMapRefresh);
    Rasterize();
}

float BotV4Grid::TileSize() const {
    return Vector2::Distance(ToWorld({1, 0}), ToWorld({0, 0}));
}

int BotV4Grid::ToSteps(float distance) const {
    const float tileSize = TileSize();
    // With tiles 2 wide, a distance of 5 gives 2.5 and so 3 steps. A tile size near zero answers
    // Unreached instead of dividing by it.
    return tileSize > BotV4Tune::Tiny ? Math::CeilToInt(distance / tileSize) : Unreached;
}

bool BotV4Grid::IsOpen(Vector2Int tile) const {
    return InBounds(tile) && !Blocked(tile.X, tile.Y) && Geometry->Walkable(tile);
}

void BotV4Grid::Block(Vector2Int tile) {
    if (InBounds(tile)) {
        Blocked(tile.X, tile.Y) = true;
    }
}

void BotV4Grid::ComputeReachable(Vector2Int heroTile) {
    const auto scope = Prof::Start(ProfMarkersBot::WallMapReachable);
    // The limit of Unreached lifts the step cap. If the hero is off the grid nothing is flooded,
    // the count is 0, and IsReachable then lets every tile pass.
    ReachableCount = FillDistance({&heroTile, 1}, Unreached, StepsFromHero);
}

bool BotV4Grid::IsReachable(Vector2Int tile) const {
    return ReachableCount == 0 || StepsFromHeroAt(tile) < Unreached;
}

int BotV4Grid::StepsFromHeroAt(Vector2Int tile) const {
    return InBounds(tile) ? StepsFromHero(tile.X, tile.Y) : Unreached;
}

bool BotV4Grid::IsStandable(Vector2Int tile) const {
    // Blocked is not asked here: once a flood has run, a blocked tile has no steps, because the
    // flood enters open tiles only. The exception is the hero's own tile, which gets 0 steps even
    // when blocked.
    return InBounds(tile) && Geometry->Walkable(tile) && IsReachable(tile);
}

std::optional<Vector2> BotV4Grid::TryApproach(Vector2 point) const {
    if (IsStandable(point)) {
        return point;
    }
    const Vector2Int center = ToTile(point);
    std::optional<Vector2> best;
    int bestSqr = Unreached;
    for (int i = -ApproachRadius; i <= ApproachRadius; ++i) {
        for (int j = -ApproachRadius; j <= ApproachRadius; ++j) {
            const Vector2Int tile = center + Vector2Int{i, j};
            const int sqr = i * i + j * j;
            // Compares squared distances in tiles from the centre tile: offset (1, 2) scores 5 and
            // beats (3, 0) with 9. Of equal ones the first found stays.
            if (sqr < bestSqr && IsStandable(tile)) {
                bestSqr = sqr;
                best = ToWorld(tile);
            }
        }
    }
    return best;
}

std::optional<Vector2> BotV4Grid::TryDeepestStand(const Bounds& bounds, const IBotV4Area& area) const {
    const Vector2Int min = ToTile(bounds.Min().XY());
    const Vector2Int max = ToTile(bounds.Max().XY());
    std::optional<Vector2> best;
    float bestSqr = Math::Infinity;
    for (int x = min.X; x <= max.X; ++x) {
        for (int y = min.Y; y <= max.Y; ++y) {
            const Vector2Int tile = {x, y};
            const Vector2 point = ToWorld(tile);
            const float sqr = (point - bounds.Center.XY()).SqrMagnitude();
            if (sqr < bestSqr && IsStandable(tile) && area.Contains(point)) {
                bestSqr = sqr;
                best = point;
            }
        }
    }
    return best;
}

bool BotV4Grid::TryPath(Vector2Int start, Vector2Int goal, std::vector<Vector2>& path, const IBotV4Avoid* avoid) {
    const auto scope = Prof::Start(ProfMarkersBot::WallMapBuildPath);
    path.clear();
    if (!IsOpen(goal)) {
        return false;
    }
    if (start == goal) {
        path.push_back(ToWorld(goal));
        return true;
    }
    if (!Search(start, goal, avoid)) {
        return false;
    }
    // The start has no parent, so the walk back must end on it before reading one; that also keeps
    // the start out of the path.
    for (Vector2Int tile = goal; tile != start; tile = _parent(tile.X, tile.Y).value()) {
        path.push_back(ToWorld(tile));
    }
    std::ranges::reverse(path);
    return true;
}

int BotV4Grid::FillDistance(std::span<const Vector2Int> sources, int maxSteps, Array2D<int>& field) {
    std::ranges::fill(field, Unreached);
    _wave.clear();
    for (const Vector2Int source : sources) {
        // Skips sources off the grid and repeated ones, so the returned count holds each tile
        // once. A source need not be open.
        if (InBounds(source) && field(source.X, source.Y) != 0) {
            field(source.X, source.Y) = 0;
            _wave.push_back(source);
        }
    }
    for (size_t head = 0; head < _wave.size(); ++head) {
        // Copied, since push_back below may move the wave's storage.
        const Vector2Int from = _wave[head];
        const int next = field(from.X, from.Y) + 1;
        if (next > maxSteps) {
            continue;
        }
        for (const Vector2Int offset : Neighbours) {
            const Vector2Int tile = from + offset;
            if (InBounds(tile) && field(tile.X, tile.Y) > next && IsOpen(tile)) {
                field(tile.X, tile.Y) = next;
                _wave.push_back(tile);
            }
        }
    }
    return static_cast<int>(_wave.size());
}

void BotV4Grid::ScanObstacles() {
    constexpr float BeyondAnyArena = 1000.0f;
    Physics::OverlapCircle(ToWorld({0, 0}), BeyondAnyArena, Walls(), _obstacles);
    std::erase_if(_obstacles,
                  [](const Handle<Collider>& wall) { return wall->GetComponent<ArenaSpawnArea>() != nullptr; });
}

void BotV4Grid::Rasterize() {
    // Starts from an empty map, so whatever was marked through Block() lasts only until the next
    // rescan.
    std::fill(Blocked.begin(), Blocked.end(), false);
    for (const Handle<Collider>& obstacle : _obstacles) {
        if (obstacle && obstacle->IsActiveAndEnabled()) {
            BlockAround(*obstacle);
        }
    }
}

void BotV4Grid::BlockAround(const Collider& obstacle) {
    const QueryFilter walls = Walls();
    const Bounds bounds = obstacle.Bounds();
    const Vector2Int min = ToTile(bounds.Min().XY());
    const Vector2Int max = ToTile(bounds.Max().XY());
    for (int x = min.X; x <= max.X; ++x) {
        for (int y = min.Y; y <= max.Y; ++y) {
            // IsOpen comes first to spare the physics query for tiles already blocked, unwalkable
            // or off the grid.
            if (IsOpen({x, y}) && Physics::OverlapCircle(ToWorld({x, y}), HeroRadius, walls, _overlapHits) > 0) {
                Block({x, y});
            }
        }
    }
}

/// Breadth first, leaving the way back in the parents. The start itself may be any tile, even one off the grid.
bool BotV4Grid::Search(Vector2Int start, Vector2Int goal, const IBotV4Avoid* avoid) {
    std::ranges::fill(_parent, std::nullopt);
    _wave.assign(1, start);
    for (size_t head = 0; head < _wave.size(); ++head) {
        const Vector2Int from = _wave[head];
        for (const Vector2Int offset : Neighbours) {
            const Vector2Int tile = from + offset;
            // IsOpen must precede the parent lookup, as it rejects tiles outside the array. A
            // parent doubles as the visited mark, and the start is barred by hand because it has
            // none.
            if (tile == start || !IsOpen(tile) || _parent(tile.X, tile.Y)) {
                continue;
            }
            if (tile != goal && avoid && avoid->Avoid(tile)) {
                continue;
            }
            _parent(tile.X, tile.Y) = from;
            // Every step costs the same, so the first arrival is already a path with the fewest
            // steps that the avoid rule allows.
            if (tile == goal) {
                return true;
            }
            _wave.push_back(tile);
        }
    }
    return false;
}

}

/*
 * Lays a grid of tiles over a spawn area and answers questions about walking on it: whether a
 * point can be stood on, the path between two points, the distances from a point, and a random
 * point in the same zone. The constructor works out walkability, zones and weighted neighbours,
 * and later queries read them. World points are turned into tiles on the way in, and results come
 * back as tile centres. Distance maps are arrays as large as the grid in which -1 marks a tile
 * that was not reached.
 */
#include "battle/runtime/hero/NavigationMap.h"

#include "battle/runtime/core/ProfMarkers.h"
#include "battle/runtime/hero/Pathfinding.h"
#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "core/extensions/CollectionExtensions.h"
#include "engine/assets/Assets.h"
#include "engine/render/Atlas.h"
#include "engine/render/Painter.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace game {

namespace {

// Negative, so that it cannot be taken for a real distance, as those start at 0.
constexpr float Unreached = -1.0f;
constexpr Vector2 HalfGizmoDot = {0.1f, 0.1f};
constexpr Vector2 HalfGizmoLine = {0.03f, 0.03f};

// A negative limit is switched off. With limits of 2 and 5, a tile at 3 passes and one at 6 does
// not. A tile outside the distance map passes only when there is no maximum.
bool IsWithinLimits(const Array2D<float>& distances, Vector2Int tile, float minDistance, float maxDistance) {
    if (!distances.Contains(tile.X, tile.Y)) {
        return maxDistance < 0.0f;
    }
    const float distance = distances(tile.X, tile.Y);
    return (minDistance < 0.0f || distance >= minDistance) && (maxDistance < 0.0f || distance <= maxDistance);
}

}

NavigationMap::NavigationMap(ArenaSpawnArea& spawnArea)
    : Nodes(spawnArea.Size.X, spawnArea.Size.Y), SpawnArea(spawnArea), _neighbours(spawnArea.Size.X, spawnArea.Size.Y) {
    CreateNodes();
    // Needs the walkable flags from CreateNodes, and must come before the loop below, which groups
    // the tiles by zone.
    Pathfinding::RefreshZones(*this);
    for (const Node& node : Nodes) {
        if (node.Walkable) {
            NodesByZone[node.Zone].push_back(node.Tile());
        }
    }
    CreateNeighbours();
}

Vector2Int NavigationMap::WorldToTile(Vector2 point) const {
    return SpawnArea->WorldToTile(point);
}

Vector2 NavigationMap::TileCenterToWorld(Vector2Int tile) const {
    return SpawnArea->TileCenterToWorld(tile.X, tile.Y);
}

float NavigationMap::GetDistanceToWall(Vector2Int tile) const {
    return SpawnArea->GetDistanceToWall(tile.X, tile.Y);
}

// Yields the walkable tiles among the eight around the node, diagonals included. The sequence is
// lazy and keeps a reference to the node, so the node must outlive it.
LazySequence<Node*> NavigationMap::GetNeighbours(const Node& node) {
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            const Vector2Int tile = node.Tile() + Vector2Int{dx, dy};
            if (tile != node.Tile() && InBounds(tile) && GetNode(tile).Walkable) {
                co_yield &GetNode(tile);
            }
        }
    }
}

// The condition is taken by value because the body runs on after the call, when a referenced
// temporary would be gone.
LazySequence<Node*> NavigationMap::GetCells(std::function<bool(const Node&)> condition) {
    for (Node& node : Nodes) {
        if (condition(node)) {
            co_yield &node;
        }
    }
}

// Tells only that the point's tile is walkable, not that a route leads there.
bool NavigationMap::IsPointReachable(Vector2 point) const {
    const Vector2Int tile = WorldToTile(point);
    return InBounds(tile) && Nodes(tile.X, tile.Y).Walkable;
}

// Expects an empty path, since points are appended and excludeStartPoint erases the first element.
// The path is left untouched when the result is false.
bool NavigationMap::CalculatePath(Vector2 start, Vector2 end, std::vector<Vector2>& path, bool excludeStartPoint,
                                  INavCostProvider* costProvider) {
    const Vector2Int startTile = WorldToTile(start);
    const Vector2Int endTile = WorldToTile(end);
    if (!InBounds(startTile) || !InBounds(endTile)) {
        return false;
    }
    // Searching from the end retraces in walking order.
    const std::vector<Node*> nodes = Pathfinding::GetReversedPath(*this, endTile, startTile, costProvider);
    if (nodes.empty()) {
        return false;
    }
    for (const Node* node : nodes) {
        path.push_back(TileCenterToWorld(node->Tile()));
    }
    if (excludeStartPoint) {
        path.erase(path.begin());
    }
    // The last tile's centre may lie off the exact end, so the end itself is added unless they are
    // near each other. This also gives the path a point when dropping the start has emptied it.
    if (path.empty() || !path.back().IsNear(end)) {
        path.push_back(end);
    }
    return true;
}

// Reuses the caller's buffer when its size fits, which saves an allocation on repeated calls, and
// clears it before use. Distances count from the centre of the point's tile.
Array2D<float>& NavigationMap::CalculateDistanceMap(Vector2 point, float maxDistance, Array2D<float>& buffer) {
    const auto scope = Prof::Start(ProfMarkersUnit::NavMapCalculateDistanceMap);
    if (buffer.Width() != Nodes.Width() || buffer.Height() != Nodes.Height()) {
        buffer = Array2D<float>(Nodes.Width(), Nodes.Height());
    }
    std::fill(buffer.begin(), buffer.end(), Unreached);
    const Vector2Int tile = WorldToTile(point);
    if (InBounds(tile)) {
        // Must be set before spreading: SpreadDistances skips an entry that is farther than the
        // known distance, and 0 is farther than -1, so the search would end at its first tile.
        buffer(tile.X, tile.Y) = 0.0f;
    }
    if (ZoneAt(tile)) {
        SpreadDistances(tile, maxDistance, buffer);
    }
    return buffer;
}

Array2D<float> NavigationMap::CalculateDistanceMap(Vector2 point, float maxDistance) {
    Array2D<float> distances;
    CalculateDistanceMap(point, maxDistance, distances);
    return distances;
}

float NavigationMap::GetDistanceToPoint(Vector2 point, const Array2D<float>& distanceMap) const {
    const Vector2Int tile = WorldToTile(point);
    return InBounds(tile) && distanceMap.Contains(tile.X, tile.Y) ? distanceMap(tile.X, tile.Y) : Unreached;
}

// Falls back to the given point when its tile has no zone or no other tile qualifies. The limits
// count only when a distance map is given.
Vector2 NavigationMap::GetRandomPointInSameZone(Vector2 point, const Array2D<float>* distanceMap, float minDistance,
                                                float maxDistance) const {
    const Vector2Int ownTile = WorldToTile(point);
    const std::vector<Vector2Int>* zone = ZoneAt(ownTile);
    if (!zone) {
        return point;
    }
    std::vector<Vector2Int> candidates;
    for (const Vector2Int tile : *zone) {
        if (tile != ownTile && (!distanceMap || IsWithinLimits(*distanceMap, tile, minDistance, maxDistance))) {
            candidates.push_back(tile);
        }
    }
    return candidates.empty() ? point : TileCenterToWorld(CollectionExtensions::GetRandom(candidates));
}

// Resets the nodes alone and leaves NodesByZone as it is.
void NavigationMap::ClearZones() {
    for (Node& node : Nodes) {
        node.Zone = 0;
    }
}

void NavigationMap::DrawGizmo(Painter& painter) const {
    painter.SetMatrix({});
    painter.SetMaterial(nullptr);
    const Vector2 min = SpawnArea->Rect.Min();
    const Vector2 max = SpawnArea->Rect.Max();
    // Each of these two opposite corners gives two edges of the area, one from the minimum and one
    // to the maximum, so together they close the outline.
    for (const Vector2 corner : {Vector2{min.X, max.Y}, Vector2{max.X, min.Y}}) {
        painter.DrawQuad(Rect::FromMinMax(min - HalfGizmoLine, corner + HalfGizmoLine), Atlas::White(), Color::Red);
        painter.DrawQuad(Rect::FromMinMax(corner - HalfGizmoLine, max + HalfGizmoLine), Atlas::White(), Color::Red);
    }
    const Ref<Sprite> dot = Assets::Require<Sprite>("UI/Shapes/Circle");
    for (const Node& node : Nodes) {
        const Vector2 centre = TileCenterToWorld(node.Tile());
        const Rect place = Rect::FromMinMax(centre - HalfGizmoDot, centre + HalfGizmoDot);
        painter.DrawTexture(*dot, place, node.Walkable ? Color::Green : Color::Red);
    }
}

void NavigationMap::CreateNodes() {
    for (int x = 0; x < Nodes.Width(); ++x) {
        for (int y = 0; y < Nodes.Height(); ++y) {
            // The centre alone decides, so a tile that lies partly outside is still walkable if
            // its centre is inside.
            const bool walkable = SpawnArea->IsPointInsideArea(TileCenterToWorld({x, y}), 0.0f, false);
            Nodes(x, y) = {.X = x, .Y = y, .Walkable = walkable};
        }
    }
}

// Stores the weights so that SpreadDistances need not measure again. With square tiles of side 1,
// a straight step weighs 1 and a diagonal one about 1.41.
void NavigationMap::CreateNeighbours() {
    for (const Node& node : Nodes) {
        const Vector2 centre = TileCenterToWorld(node.Tile());
        for (const Node* neighbour : GetNeighbours(node)) {
            const float weight = Vector2::Distance(centre, TileCenterToWorld(neighbour->Tile()));
            _neighbours(node.X, node.Y).push_back({neighbour->Tile(), weight});
        }
    }
}

const std::vector<Vector2Int>* NavigationMap::ZoneAt(Vector2Int tile) const {
    return InBounds(tile) ? NodesByZone.Find(Nodes(tile.X, tile.Y).Zone) : nullptr;
}

// Dijkstra's search over the neighbour lists, nearest tile first. The heap is kept between calls
// and cleared before each. A tile exactly at maxDistance is still reached, while a negative
// maximum reaches nothing beyond the start.
void NavigationMap::SpreadDistances(Vector2Int from, float maxDistance, Array2D<float>& distances) {
    if (!_heap) {
        _heap.emplace(Nodes.Width() * Nodes.Height());
    }
    _heap->Clear();
    _heap->Push(0.0f, from);
    while (_heap->Count() > 0) {
        const auto [distance, tile] = _heap->Pop();
        // A tile is pushed again whenever a shorter way turns up. If it was offered 3 and then
        // 2.4, the entry with 2.4 comes out first and the one with 3 is skipped here.
        if (distance > distances(tile.X, tile.Y)) {
            continue;
        }
        for (const NavNeighbour& neighbour : NeighboursAt(tile.X, tile.Y)) {
            const float offered = distance + neighbour.Weight;
            float& known = distances(neighbour.Node.X, neighbour.Node.Y);
            // An unreached tile holds -1, which is less than every offer, so it needs a test of
            // its own; without it no tile would ever be reached.
            if (offered <= maxDistance && (known < 0.0f || known > offered)) {
                known = offered;
                _heap->Push(offered, neighbour.Node);
            }
        }
    }
}

}

#pragma once

#include "battle/runtime/hero/DistanceHeap.h"
#include "battle/runtime/hero/Node.h"
#include "core/containers/Array2D.h"
#include "core/containers/LazySequence.h"
#include "engine/object/Handle.h"
#include "engine/object/OrderedMap.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {
class Painter;
}

namespace game {

class ArenaSpawnArea;

/// Makes some tiles dearer for a path search.
class INavCostProvider : public virtual Object {
public:
    /// A straight step costs 10.
    virtual int ExtraEnterCost(int x, int y) = 0;
};

/// The walkable tiles of an arena, with paths and walking distances over them. One search runs at a time.
class NavigationMap final : public virtual Object {
public:
    using DistanceHeap = game::DistanceHeap;

    struct NavNeighbour {
        Vector2Int Node;
        float Weight = 0.0f;  ///< The distance between the two centres, in the world.
    };

    Array2D<Node> Nodes;
    const Handle<ArenaSpawnArea> SpawnArea;
    OrderedMap<int, std::vector<Vector2Int>> NodesByZone;

    /// The area must have its distance fields.
    explicit NavigationMap(ArenaSpawnArea& spawnArea);

    Vector2Int Size() const { return {Nodes.Width(), Nodes.Height()}; }
    Vector2Int WorldToTile(Vector2 point) const;
    Vector2 TileCenterToWorld(Vector2Int tile) const;
    float GetDistanceToWall(Vector2Int tile) const;
    bool InBounds(int x, int y) const { return Nodes.Contains(x, y); }
    bool InBounds(Vector2Int tile) const { return InBounds(tile.X, tile.Y); }
    bool IsValidNode(int x, int y) const { return InBounds(x, y); }
    bool IsValidNode(Vector2Int tile) const { return InBounds(tile); }
    /// These three throw outside the grid.
    Node& GetNode(int x, int y) { return Nodes(x, y); }
    Node& GetNode(Vector2Int tile) { return Nodes(tile.X, tile.Y); }
    const std::vector<NavNeighbour>& NeighboursAt(int x, int y) const { return _neighbours(x, y); }
    /// The walkable ones of the eight around it.
    LazySequence<Node*> GetNeighbours(const Node& node);
    LazySequence<Node*> GetCells(std::function<bool(const Node&)> condition);
    bool IsPointReachable(Vector2 point) const;

    /// Appends the tile centres in walking order, then the end itself. Without a way it leaves the list alone.
    bool CalculatePath(Vector2 start, Vector2 end, std::vector<Vector2>& path, bool excludeStartPoint,
                       INavCostProvider* costProvider = nullptr);
    /// The walking distance to each tile; -1 for those beyond reach. A buffer of the grid's size is reused.
    Array2D<float>& CalculateDistanceMap(Vector2 point, float maxDistance, Array2D<float>& buffer);
    Array2D<float> CalculateDistanceMap(Vector2 point, float maxDistance);
    /// -1 outside the grid or the map.
    float GetDistanceToPoint(Vector2 point, const Array2D<float>& distanceMap) const;
    /// The centre of another tile that can be walked to, or else the point. The limits apply only with a map, and
    /// a negative one does not.
    Vector2 GetRandomPointInSameZone(Vector2 point, const Array2D<float>* distanceMap, float minDistance,
                                     float maxDistance) const;

    void ClearZones();
    /// The area's outline, and a dot on each tile: green where it can be walked, red where not.
    void DrawGizmo(Painter& painter) const;

private:
    void CreateNodes();
    void CreateNeighbours();
    /// The tiles of the zone that the tile is in; null outside the grid and off the floor.
    const std::vector<Vector2Int>* ZoneAt(Vector2Int tile) const;
    void SpreadDistances(Vector2Int from, float maxDistance, Array2D<float>& distances);

    Array2D<std::vector<NavNeighbour>> _neighbours;
    std::optional<DistanceHeap> _heap;
};

}

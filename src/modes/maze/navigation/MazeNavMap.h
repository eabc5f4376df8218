#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/OrderedMap.h"
#include "engine/scene/Component.h"
#include "modes/maze/navigation/MazeNavNode.h"

#include <map>
#include <vector>

namespace engine {
class RuleTile;
class Sprite;
class Tilemap;
}

namespace game {

class IMazePathBlocker;
class MazeArena;
class MazeNavNode;

/// The walkable road of an arena as a graph. The road is painted with one rule tile, and the sprite that the tile
/// chose for a cell tells which neighbours the cell joins: those that the sprite's rule wants to be road too. A ladder
/// is stepped over: a road cell beside a ladder links straight to the cell the ladder leads to. The graph is built
/// when the arena loads; the world then hangs the objects that stand in the way on their nodes.
class MazeNavMap final : public Component {
public:
    Handle<MazeArena> Arena;  ///< Set by Calculate.
    Handle<engine::Tilemap> RoadTilemap;
    Ref<engine::RuleTile> RoadTile;
    Handle<engine::Tilemap> RoadRenderer;   ///< Optional: hidden in play when set.
    Ref<engine::Sprite> LeftBottomLadder;   ///< Leads to (x + 1, y + 2) of its cell.
    Ref<engine::Sprite> LeftTopLadder;      ///< Leads to (x - 1, y - 2).
    Ref<engine::Sprite> RightBottomLadder;  ///< Leads to (x + 2, y + 1).
    Ref<engine::Sprite> RightTopLadder;     ///< Leads to (x - 2, y - 1).
    std::vector<Ref<MazeNavNode>> Nodes;
    std::map<const engine::Sprite*, std::vector<Vector2Int>> NeighbourOffsets;
    std::map<Vector2Int, Ref<MazeNavNode>> NodesByPosition;

    /// Builds NeighbourOffsets and Nodes from the road; logs and leaves no nodes for a road without tiles.
    void Calculate(Handle<MazeArena> arena);
    /// Indexes the nodes, hides the road's own drawing and hangs every registered blocker of the world on its node.
    void Initialize();
    bool HasNode(Vector2Int cell) const;
    /// None for a cell off the road.
    Ref<MazeNavNode> GetNode(Vector2Int cell) const;
    /// Clears the node of the blocker's cell only when it holds this very blocker.
    void RemovePathBlocker(const Handle<IMazePathBlocker>& blocker);
    /// The road tile map is set and holds at least one cell.
    bool IsValid() const;

private:
    void CollectNeighbourOffsets();
    void SnapRoadToGrid();
    bool IsLadder(const engine::Sprite* sprite) const;
    /// The cell a ladder at `cell` leads to; the cell itself for a sprite that is no ladder.
    Vector2Int LadderTarget(const engine::Sprite* sprite, Vector2Int cell) const;
    std::vector<MazeNavLink> FindLinks(Vector2Int cell, const engine::Sprite* sprite, Vector2Int origin,
                                       Vector2Int size) const;
};

}

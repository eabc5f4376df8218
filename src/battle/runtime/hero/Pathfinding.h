#pragma once

#include "battle/runtime/hero/Node.h"

#include <unordered_set>
#include <vector>

namespace game {

class INavCostProvider;
class NavigationMap;

/// The searches over a NavigationMap. The nodes that they give are the map's own.
namespace Pathfinding {

/// Both the hash and the equality of a set of nodes.
struct NodeComparer {
    size_t operator()(const Node* node) const { return node->X * 10000 + node->Y; }
    bool operator()(const Node* a, const Node* b) const { return a == b; }
};

using NodeSet = std::unordered_set<Node*, NodeComparer, NodeComparer>;

/// Numbers the connected parts of the floor from 1, in the order of their first tiles.
void RefreshZones(NavigationMap& map);
/// All that can be walked to from the node, itself included.
NodeSet WalkableZone(NavigationMap& map, Node& start);
/// The cheapest way, from the target back to the start; empty when there is none.
std::vector<Node*> GetReversedPath(NavigationMap& map, Vector2Int start, Vector2Int target,
                                   INavCostProvider* costProvider = nullptr);
/// Follows the parents that a search has just left, from the target to the start.
std::vector<Node*> RetracePath(NavigationMap& map, Node& start, Node& target);
/// 10 for each straight step and 14 for each diagonal one, walls aside.
int GetDistance(const Node& a, const Node& b);

}

}

/*
 * Finds cheapest ways over the map's grid with A* and numbers its connected areas by flood fill.
 * GetReversedPath settles the simple cases, then Search leaves costs and parents in the map's own
 * nodes, and RetracePath must read them before another search overwrites them. The zone numbers
 * from RefreshZones serve as a quick test for reachability, so they have to be renewed when tiles
 * change.
 */
#include "battle/runtime/hero/Pathfinding.h"

#include "battle/runtime/hero/NavigationMap.h"

#include <algorithm>
#include <cstdlib>

namespace game::Pathfinding {

namespace {

constexpr int StraightCost = 10;
constexpr int DiagonalCost = 14;

/// Of equal totals the one nearer to the target, and of those the earliest.
Node& TakeCheapest(std::vector<Node*>& open) {
    const auto cost = [](const Node* node) { return std::pair(node->gCost + node->hCost, node->hCost); };
    // The list is unsorted and scanned in full, so a node in it can get cheaper without having to
    // be moved.
    const auto cheapest = std::ranges::min_element(open, {}, cost);
    Node& node = **cheapest;
    open.erase(cheapest);
    return node;
}

/// Leaves the way in the nodes' parents. False when there is none.
bool Search(NavigationMap& map, Node& start, const Node& target, INavCostProvider* costProvider) {
    start.gCost = 0;
    start.hCost = 0;
    std::vector<Node*> open = {&start};
    // Tells the nodes whose costs belong to this search from those that still hold the last one's;
    // a leftover gCost must not be compared.
    NodeSet seen = {&start};
    NodeSet closed;
    while (!open.empty()) {
        Node& current = TakeCheapest(open);
        closed.insert(&current);
        // The target counts as reached when it is taken, not when it is first seen, as a cheaper
        // way to it may turn up while it is open.
        if (&current == &target) {
            return true;
        }
        for (const NavigationMap::NavNeighbour& neighbour : map.NeighboursAt(current.X, current.Y)) {
            Node& next = map.GetNode(neighbour.Node);
            if (closed.contains(&next)) {
                continue;
            }
            // Extra costs must not be negative: a closed node is not opened again, so a later,
            // cheaper way to it would be missed.
            const int extra = costProvider ? costProvider->ExtraEnterCost(next.X, next.Y) : 0;
            const int cost = current.gCost + GetDistance(current, next) + extra;
            const bool isNew = seen.insert(&next).second;
            if (isNew || cost < next.gCost) {
                next.gCost = cost;
                next.hCost = GetDistance(next, target);
                next.Parent = current.Tile();
            }
            if (isNew) {
                open.push_back(&next);
            }
        }
    }
    return false;
}

}

void RefreshZones(NavigationMap& map) {
    map.ClearZones();
    int zone = 0;
    for (Node& first : map.Nodes) {
        // Zone 0 on a walkable tile means not yet numbered, which is why the zones are cleared
        // first.
        if (!first.Zonable() || first.Zone != 0) {
            continue;
        }
        ++zone;
        for (Node* node : WalkableZone(map, first)) {
            node->Zone = zone;
        }
    }
}

NodeSet WalkableZone(NavigationMap& map, Node& start) {
    NodeSet zone = {&start};
    std::vector<Node*> frontier = {&start};
    while (!frontier.empty()) {
        // This refers to the map's node, not to the slot in the list, so it outlives the pop.
        const Node& current = *frontier.back();
        frontier.pop_back();
        for (Node* neighbour : map.GetNeighbours(current)) {
            // Insertion succeeds once per node, so none enters the frontier twice and the loop
            // ends.
            if (zone.insert(neighbour).second) {
                frontier.push_back(neighbour);
            }
        }
    }
    return zone;
}

std::vector<Node*> GetReversedPath(NavigationMap& map, Vector2Int start, Vector2Int target,
                                   INavCostProvider* costProvider) {
    Node& from = map.GetNode(start);
    Node& to = map.GetNode(target);
    if (&from == &to) {
        return {&from};
    }
    // Different zones have no way between them; knowing that spares a search through everything
    // within reach of the start.
    if (!to.Walkable || from.Zone != to.Zone || !Search(map, from, to, costProvider)) {
        return {};
    }
    return RetracePath(map, from, to);
}

std::vector<Node*> RetracePath(NavigationMap& map, Node& start, Node& target) {
    std::vector<Node*> path = {&target};
    // Search sets no parent on the start, so the walk has to stop there.
    while (path.back() != &start) {
        path.push_back(&map.GetNode(path.back()->Parent));
    }
    return path;
}

// For tiles 5 apart in X and 2 in Y it takes 2 diagonal and 3 straight steps: 28 + 30 = 58.
int GetDistance(const Node& a, const Node& b) {
    const int dx = std::abs(a.X - b.X);
    const int dy = std::abs(a.Y - b.Y);
    return DiagonalCost * std::min(dx, dy) + StraightCost * std::abs(dx - dy);
}

}

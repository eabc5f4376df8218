/*
 * Finds the cheapest walk between two road cells, weighing distance against the objects in the
 * way. The member FindPath supplies the live map and hero level to the static one, which expands
 * nodes until the end is chosen and then lets TracePath read the route back. Costs and back links
 * are written into the map's own nodes, so each search overwrites the last one's results and two
 * searches on one map must not be interleaved.
 */
#include "modes/maze/navigation/MazePathfinder.h"

#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace game {

namespace {

// Both prices are far above a normal step, so the search prefers a long detour to a fight. Three
// beatable objects cost 3000 plus the steps, still far less than the 100000 for one stronger
// object.
constexpr float BeatableBlockerCost = 1000.0f;
constexpr float StrongerBlockerCost = 100000.0f;

bool Contains(const std::vector<Ref<MazeNavNode>>& nodes, const MazeNavNode* node) {
    return std::ranges::any_of(nodes, [&](const Ref<MazeNavNode>& each) { return each.Get() == node; });
}

}

// Needs an active world whose arena and navigation map are set.
MazeNavMap& MazePathfinder::NavMap() {
    return *Maze::Active->Arena->NavMap;
}

bool MazePathfinder::FindPath(Vector2Int start, Vector2Int end, std::vector<Vector2Int>& path,
                              bool ignorePathBlockers) const {
    return FindPath(NavMap(), Maze::Component().HeroLevel(), start, end, path, ignorePathBlockers);
}

float MazePathfinder::DistanceBetweenNodes(const MazeNavNode& a, const MazeNavNode& b) {
    const float dx = static_cast<float>(a.Position.X - b.Position.X);
    const float dy = static_cast<float>(a.Position.Y - b.Position.Y);
    return std::sqrt(dx * dx + dy * dy);
}

Ref<MazeNavNode> MazePathfinder::ChooseReachableNode(const std::vector<Ref<MazeNavNode>>& nodes) {
    // Stays null for an empty list; FindPath calls this only while open nodes remain.
    Ref<MazeNavNode> best;
    for (const Ref<MazeNavNode>& node : nodes) {
        if (!best || node->CostFromStart + node->EstimatedCostToEnd < best->CostFromStart + best->EstimatedCostToEnd) {
            best = node;
        }
    }
    return best;
}

bool MazePathfinder::FindPath(const MazeNavMap& map, std::int32_t heroLevel, Vector2Int start, Vector2Int end,
                              std::vector<Vector2Int>& path, bool ignorePathBlockers) {
    path.clear();
    const Ref<MazeNavNode> startNode = map.GetNode(start);
    const Ref<MazeNavNode> endNode = map.GetNode(end);
    // Both ends must be road cells. The path was cleared above, so a failed search does not leave
    // an old route in it.
    if (!startNode || !endNode) {
        return false;
    }
    std::vector<Ref<MazeNavNode>> open{startNode};
    std::set<const MazeNavNode*> closed;
    // Nodes keep costs from earlier searches, so this set records which ones have been priced in
    // this search. Without it a low leftover cost could beat the real one.
    std::set<const MazeNavNode*> seen;
    startNode->CostFromStart = 0.0f;
    // Ends the chain that TracePath follows; a link left by an earlier search would carry it on
    // past the start.
    startNode->PrevNode = nullptr;
    startNode->EstimatedCostToEnd = DistanceBetweenNodes(*startNode, *endNode);
    while (!open.empty()) {
        const Ref<MazeNavNode> current = ChooseReachableNode(open);
        // The end is accepted when it is chosen, not when it is first reached, since a cheaper way
        // to it may still be open. If start and end are the same, the path is that single cell.
        if (current == endNode) {
            path = TracePath(endNode);
            return true;
        }
        std::erase(open, current);
        closed.insert(current.Get());
        for (const MazeNavLink& link : current->Links) {
            const Ref<MazeNavNode> neighbour = map.GetNode(link.Position);
            // Closed nodes need no second look: the straight-line estimate never exceeds the cost
            // of the links NavMap builds, and blockers only add to it.
            if (!neighbour || closed.contains(neighbour.Get())) {
                continue;
            }
            // A negative level closes the end cell too. Ignoring blockers lifts both this ban and
            // the extra price below.
            const bool impassable = neighbour->PathBlocker && neighbour->PathBlocker->Level() < 0;
            if (!ignorePathBlockers && impassable) {
                continue;
            }
            if (!Contains(open, neighbour.Get())) {
                open.push_back(neighbour);
            }
            float cost = current->CostFromStart + link.Cost;
            if (!ignorePathBlockers) {
                cost += BlockerCost(*neighbour, *endNode, heroLevel);
            }
            // From a node at cost 3, a step of 1 onto a beatable object gives 1004; a later way in
            // at 9 replaces the cost and back link only if it avoids that price.
            if (!seen.contains(neighbour.Get()) || cost < neighbour->CostFromStart) {
                seen.insert(neighbour.Get());
                neighbour->CostFromStart = cost;
                neighbour->PrevNode = current;
                neighbour->EstimatedCostToEnd = DistanceBetweenNodes(*neighbour, *endNode);
            }
        }
    }
    return false;
}

float MazePathfinder::BlockerCost(const MazeNavNode& neighbour, const MazeNavNode& end, std::int32_t heroLevel) {
    if (!neighbour.PathBlocker || &neighbour == &end) {
        return 0.0f;
    }
    // An equal level counts as beatable: a hero of level 5 pays 1000 for an object of level 5 and
    // 100000 for one of level 6.
    return heroLevel < neighbour.PathBlocker->Level() ? StrongerBlockerCost : BeatableBlockerCost;
}

std::vector<Vector2Int> MazePathfinder::TracePath(const Ref<MazeNavNode>& end) {
    std::vector<Vector2Int> cells;
    for (Handle<MazeNavNode> node = end; node; node = node->PrevNode) {
        cells.push_back(node->Position);
    }
    std::ranges::reverse(cells);
    return cells;
}

}

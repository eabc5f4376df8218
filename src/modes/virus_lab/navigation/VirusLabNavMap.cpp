/*
 * Builds a grid of walkable cells over a spawn area and finds paths on it for agents of one
 * radius. Init comes first: it makes the nodes, floods them into numbered room zones, gives the
 * gates zones of their own and records which zones touch. A path query snaps both ends to walkable
 * nodes, asks the zone graph whether they connect, runs A* over the nodes and straightens the
 * result. Searches write their costs and parents into the shared nodes, so two must not run at
 * once on one map.
 */
#include "modes/virus_lab/navigation/VirusLabNavMap.h"

#include "battle/runtime/spawning/ArenaSpawnArea.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "modes/virus_lab/navigation/IVirusLabNavGate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace game {

namespace {

/// The longest push away from a wall that still makes a cell walkable.
constexpr float MaxPush = 0.5f;
/// Straight lines are sampled at most this far apart.
constexpr float DirectWayStep = 0.5f;

}

void VirusLabNavMap::Init(const Handle<ArenaSpawnArea>& area, const std::vector<Handle<IVirusLabNavGate>>& gates,
                          float agentRadius) {
    Area = area;
    AgentRadius = agentRadius;
    // One cell more than the area's size on each axis: a size of 10 by 6 gives 11 by 7, so 77
    // nodes.
    Width = area ? area->Size.X + 1 : 0;
    Height = area ? area->Size.Y + 1 : 0;
    Nodes.clear();
    ZoneLinks.clear();
    ZoneGates.clear();
    ReachableZones.clear();
    if (!area) {
        return;
    }

    Nodes.reserve(static_cast<size_t>(Width) * Height);
    // Column by column, since a cell is looked up at x * Height + y: with Height 7, cell (2, 3) is
    // index 17. Afterwards Nodes must not grow or be reordered, because the gate list and Parent
    // hold pointers into it.
    for (std::int32_t x = 0; x < Width; ++x) {
        for (std::int32_t y = 0; y < Height; ++y) {
            Nodes.push_back(CreateNode(x, y));
        }
    }

    // The order matters: gate nodes are set aside before the rooms are flooded, or a room would
    // spread through its doors. Gates take the numbers after the last room, and links are read
    // once the nodes have their final zones.
    const std::vector<VirusLabNavNode*> gateNodes = CollectGateNodes(gates);
    const std::int32_t nextZone = BuildRoomZones(gateNodes);
    BuildGateZones(gates, nextZone);
    BuildZoneLinks();
}

std::int32_t VirusLabNavMap::GetZone(Vector2 point) const {
    if (!IsBuilt()) {
        return 0;
    }
    const VirusLabNavNode* node = GetNearestWalkableNode(point);
    return node ? node->Zone : 0;
}

VirusLabNavNode* VirusLabNavMap::GetNearestWalkableNode(Vector2 point) {
    return const_cast<VirusLabNavNode*>(std::as_const(*this).GetNearestWalkableNode(point));
}

const VirusLabNavNode* VirusLabNavMap::GetNearestWalkableNode(Vector2 point) const {
    if (!IsBuilt()) {
        return nullptr;
    }
    const Vector2Int tile = Area->WorldToTile(point);
    const Vector2Int cell{std::clamp(tile.X, 0, Width - 1), std::clamp(tile.Y, 0, Height - 1)};
    if (IsWalkable(cell.X, cell.Y)) {
        return &NodeAt(cell.X, cell.Y);
    }
    // Square rings grow outwards cell by cell; distances are compared only within the first ring
    // that has a walkable node.
    for (std::int32_t ring = 1; ring <= SearchRange; ++ring) {
        if (const VirusLabNavNode* node = GetNearestWalkableInRing(point, cell, ring)) {
            return node;
        }
    }
    return nullptr;
}

bool VirusLabNavMap::IsReachable(Vector2 from, Vector2 to) {
    const VirusLabNavNode* a = GetNearestWalkableNode(from);
    const VirusLabNavNode* b = GetNearestWalkableNode(to);
    return a && b && IsZoneReachable(a->Zone, b->Zone);
}

bool VirusLabNavMap::IsZoneReachable(std::int32_t start, std::int32_t end) {
    if (start == end) {
        return true;
    }
    if (!ReachableZones.contains(start)) {
        RefreshReachableZones(start);
    }
    return ReachableZones.contains(end);
}

// The cached set keeps the gate states from the time of its flood and is reused while it holds the
// start zone. Call this when a gate opens or closes, so that the next query between two different
// zones floods again.
void VirusLabNavMap::InvalidateZones() {
    ReachableZones.clear();
}

// On false the path is left empty. On true it has at least one point and leaves out the start
// node, so the agent walks from where it stands to the first point.
bool VirusLabNavMap::TryGetPath(Vector2 from, Vector2 to, std::vector<Vector2>& path) {
    path.clear();
    VirusLabNavNode* a = GetNearestWalkableNode(from);
    VirusLabNavNode* b = GetNearestWalkableNode(to);
    if (!a || !b) {
        return false;
    }
    if (a == b) {
        path.push_back(IsPointWalkable(to) ? to : b->Position);
        return true;
    }
    // The zone test comes first because it is cheap: without it A* would visit all the nodes it
    // can reach before finding the target cut off.
    if (!IsZoneReachable(a->Zone, b->Zone) || !TryFindNodePath(*a, *b)) {
        return false;
    }
    BuildPoints(*a, *b, path, to);
    return true;
}

bool VirusLabNavMap::IsPointWalkable(Vector2 point) const {
    if (!Area || !Area->Rect.Contains(point)) {
        return false;
    }
    return Area->Sample(point, AgentRadius).Z >= AgentRadius;
}

bool VirusLabNavMap::IsWalkable(std::int32_t x, std::int32_t y) const {
    return IsValid(x, y) && NodeAt(x, y).Walkable;
}

bool VirusLabNavMap::IsValid(std::int32_t x, std::int32_t y) const {
    return IsBuilt() && x >= 0 && x < Width && y >= 0 && y < Height;
}

Vector2 VirusLabNavMap::TileCenterToWorld(std::int32_t x, std::int32_t y) const {
    return Area->TileCenterToWorld(x, y);
}

const VirusLabNavNode& VirusLabNavMap::NodeAt(std::int32_t x, std::int32_t y) const {
    return Nodes.at(static_cast<size_t>(x) * Height + y);
}

engine::Color VirusLabNavMap::GetZoneColor(std::int32_t zone) const {
    const auto gate = ZoneGates.find(zone);
    if (gate != ZoneGates.end()) {
        const bool open = !gate->second || gate->second->IsNavOpen();
        return open ? engine::Color{0.0f, 1.0f, 1.0f, 1.0f} : engine::Color{1.0f, 0.0f, 0.0f, 1.0f};
    }
    const float hue = static_cast<float>(zone) * 0.37f;
    return engine::Color::FromHsv(hue - std::floor(hue), 0.6f, 1.0f);
}

VirusLabNavNode& VirusLabNavMap::Node(std::int32_t x, std::int32_t y) {
    return Nodes.at(static_cast<size_t>(x) * Height + y);
}

VirusLabNavNode VirusLabNavMap::CreateNode(std::int32_t x, std::int32_t y) const {
    VirusLabNavNode node;
    node.X = x;
    node.Y = y;
    const Vector2 center = Area->TileCenterToWorld(x, y);
    node.Position = center;
    if (!Area->Rect.Contains(center)) {
        return node;
    }
    const Vector3 sample = Area->Sample(center, AgentRadius);
    const float clearance = sample.Z;
    if (clearance >= AgentRadius) {
        node.Walkable = true;
        return node;
    }
    if (clearance <= 0.0f) {
        return node;
    }
    const Vector2 away{sample.X, sample.Y};
    // Pushes just far enough to restore the radius, taking X and Y as an offset of length
    // clearance. With radius 0.5 and clearance 0.3 the push is 0.2 and may pass; with 0.8 and 0.2
    // it is 0.6, over MaxPush, and the cell stays closed.
    const Vector2 push = away / clearance * (AgentRadius - clearance);
    const Vector2 pushed = center + push;
    // The pushed point is sampled again, since moving away from one wall may bring it too close to
    // another.
    if (push.Magnitude() <= MaxPush && IsPointWalkable(pushed)) {
        node.Walkable = true;
        node.Position = pushed;
    }
    return node;
}

std::vector<VirusLabNavNode*> VirusLabNavMap::GetGateNodes(const IVirusLabNavGate& gate) {
    std::vector<VirusLabNavNode*> nodes;
    const engine::Bounds bounds = gate.GetNavBounds();
    const Vector2Int low = Area->WorldToTile(bounds.Min().XY());
    const Vector2Int high = Area->WorldToTile(bounds.Max().XY());
    for (std::int32_t x = low.X; x <= high.X; ++x) {
        for (std::int32_t y = low.Y; y <= high.Y; ++y) {
            if (!IsValid(x, y)) {
                continue;
            }
            VirusLabNavNode& node = Node(x, y);
            // Tests the node's position after any push, not the centre of its cell.
            if (gate.ContainsNavPoint(node.Position)) {
                nodes.push_back(&node);
            }
        }
    }
    return nodes;
}

std::vector<VirusLabNavNode*> VirusLabNavMap::CollectGateNodes(const std::vector<Handle<IVirusLabNavGate>>& gates) {
    std::vector<VirusLabNavNode*> listed;
    for (const Handle<IVirusLabNavGate>& gate : gates) {
        if (!gate) {
            continue;
        }
        for (VirusLabNavNode* node : GetGateNodes(*gate)) {
            // A temporary mark that keeps the room flood out; BuildRoomZones sets it back to 0.
            node->Zone = -1;
            listed.push_back(node);
        }
    }
    return listed;
}

// Two rooms joined only by a door get zones 1 and 2, and 3 is returned as the first free number
// for the gates.
std::int32_t VirusLabNavMap::BuildRoomZones(const std::vector<VirusLabNavNode*>& gateNodes) {
    std::int32_t next = 1;
    std::deque<VirusLabNavNode*> queue;
    for (VirusLabNavNode& seed : Nodes) {
        if (!seed.Walkable || seed.Zone != 0) {
            continue;
        }
        seed.Zone = next;
        queue.push_back(&seed);
        while (!queue.empty()) {
            VirusLabNavNode* node = queue.front();
            queue.pop_front();
            GetWalkableNeighbours(*node, [&](VirusLabNavNode& neighbour) {
                if (neighbour.Zone == 0) {
                    neighbour.Zone = next;
                    queue.push_back(&neighbour);
                }
            });
        }
        ++next;
    }
    for (VirusLabNavNode* node : gateNodes) {
        node->Zone = 0;
    }
    return next;
}

void VirusLabNavMap::BuildGateZones(const std::vector<Handle<IVirusLabNavGate>>& gates, std::int32_t first) {
    for (size_t i = 0; i < gates.size(); ++i) {
        // An empty gate still uses up its number, so gate i has zone first + i. Where two gates
        // cover a node, the later one keeps it.
        const std::int32_t zone = first + static_cast<std::int32_t>(i);
        ZoneGates[zone] = gates[i];
        if (!gates[i]) {
            continue;
        }
        for (VirusLabNavNode* node : GetGateNodes(*gates[i])) {
            if (node->Walkable) {
                node->Zone = zone;
            }
        }
    }
}

// Touching nodes are visited from both sides, so links go both ways. With door 3 between rooms 1
// and 2, zones 1 and 2 each link to 3, and 3 links to both.
void VirusLabNavMap::BuildZoneLinks() {
    for (VirusLabNavNode& node : Nodes) {
        if (!node.Walkable) {
            continue;
        }
        GetWalkableNeighbours(node, [&](VirusLabNavNode& neighbour) {
            if (neighbour.Zone != node.Zone) {
                AddZoneLink(node.Zone, neighbour.Zone);
            }
        });
    }
}

void VirusLabNavMap::AddZoneLink(std::int32_t from, std::int32_t to) {
    std::vector<std::int32_t>& links = ZoneLinks[from];
    if (std::find(links.begin(), links.end(), to) == links.end()) {
        links.push_back(to);
    }
}

// With that door open, a flood from 1 gives 1, 3 and 2; with it closed, 1 alone. The start goes in
// without a gate test.
void VirusLabNavMap::RefreshReachableZones(std::int32_t start) {
    ReachableZones.clear();
    ReachableZones.insert(start);
    ZoneQueue.clear();
    ZoneQueue.push_back(start);
    while (!ZoneQueue.empty()) {
        const std::int32_t zone = ZoneQueue.front();
        ZoneQueue.pop_front();
        const auto links = ZoneLinks.find(zone);
        if (links == ZoneLinks.end()) {
            continue;
        }
        for (const std::int32_t linked : links->second) {
            if (IsZoneOpen(linked) && ReachableZones.insert(linked).second) {
                ZoneQueue.push_back(linked);
            }
        }
    }
}

bool VirusLabNavMap::IsZoneOpen(std::int32_t zone) const {
    const auto gate = ZoneGates.find(zone);
    if (gate == ZoneGates.end()) {
        return true;
    }
    return !gate->second || gate->second->IsNavOpen();
}

void VirusLabNavMap::GetWalkableNeighbours(const VirusLabNavNode& node,
                                           const std::function<void(VirusLabNavNode&)>& visit) {
    for (std::int32_t dx = -1; dx <= 1; ++dx) {
        for (std::int32_t dy = -1; dy <= 1; ++dy) {
            if (dx == 0 && dy == 0) {
                continue;
            }
            const std::int32_t x = node.X + dx;
            const std::int32_t y = node.Y + dy;
            if (!IsWalkable(x, y)) {
                continue;
            }
            const bool diagonal = dx != 0 && dy != 0;
            // A diagonal step needs both cells beside it, so that agents do not cut a corner: (2,
            // 2) to (3, 3) needs (3, 2) and (2, 3).
            if (diagonal && (!IsWalkable(x, node.Y) || !IsWalkable(node.X, y))) {
                continue;
            }
            visit(Node(x, y));
        }
    }
}

// A* with the straight-line distance as both step cost and estimate. That estimate never exceeds
// the way left, and by the triangle inequality a node's cost is final once it is closed, so closed
// nodes are not opened again.
bool VirusLabNavMap::TryFindNodePath(VirusLabNavNode& start, VirusLabNavNode& end) {
    std::vector<VirusLabNavNode*> open;
    std::set<const VirusLabNavNode*> closed;
    start.Cost = 0.0f;
    start.Parent = nullptr;
    start.Heuristic = GetDistance(start, end);
    open.push_back(&start);
    while (!open.empty()) {
        VirusLabNavNode* current = GetCheapest(open);
        if (current == &end) {
            return true;
        }
        open.erase(std::find(open.begin(), open.end(), current));
        closed.insert(current);
        GetWalkableNeighbours(*current, [&](VirusLabNavNode& neighbour) {
            if (closed.contains(&neighbour) || !IsZoneOpen(neighbour.Zone)) {
                return;
            }
            const float cost = current->Cost + GetDistance(*current, neighbour);
            // Cost and Parent may still hold values from an earlier search, so the old cost counts
            // only for nodes already opened in this one.
            const bool isOpen = std::find(open.begin(), open.end(), &neighbour) != open.end();
            if (isOpen && cost >= neighbour.Cost) {
                return;
            }
            neighbour.Cost = cost;
            neighbour.Parent = current;
            neighbour.Heuristic = GetDistance(neighbour, end);
            if (!isOpen) {
                open.push_back(&neighbour);
            }
        });
    }
    return false;
}

// A linear scan of a list that must not be empty. Of equal sums the node nearer the end wins: 5 +
// 2 beats 3 + 4.
VirusLabNavNode* VirusLabNavMap::GetCheapest(const std::vector<VirusLabNavNode*>& open) {
    VirusLabNavNode* best = open.front();
    for (VirusLabNavNode* node : open) {
        const float sum = node->Cost + node->Heuristic;
        const float bestSum = best->Cost + best->Heuristic;
        if (sum < bestSum || (sum == bestSum && node->Heuristic < best->Heuristic)) {
            best = node;
        }
    }
    return best;
}

void VirusLabNavMap::BuildPoints(VirusLabNavNode& start, VirusLabNavNode& end, std::vector<Vector2>& path,
                                 Vector2 target) const {
    for (const VirusLabNavNode* node = &end; node && node != &start; node = node->Parent) {
        path.push_back(node->Position);
    }
    path.push_back(start.Position);
    std::reverse(path.begin(), path.end());
    if (IsPointWalkable(target)) {
        path.push_back(target);
    }
    SmoothPoints(path);
    // The start was needed as the first anchor for smoothing and goes only now. A point remains,
    // since start and end are different nodes here.
    path.erase(path.begin());
}

void VirusLabNavMap::SmoothPoints(std::vector<Vector2>& path) const {
    // Greedy: from each kept point it skips ahead while the next one is in direct reach, then
    // erases those between. In S, A, E, T with S seeing all, k ends at 3, indices 1 and 2 go, and
    // S, T remain.
    for (size_t i = 0; i + 2 < path.size(); ++i) {
        size_t k = i + 1;
        while (k + 1 < path.size() && HasDirectWay(path[i], path[k + 1])) {
            ++k;
        }
        path.erase(path.begin() + static_cast<std::ptrdiff_t>(i + 1), path.begin() + static_cast<std::ptrdiff_t>(k));
    }
}

bool VirusLabNavMap::HasDirectWay(Vector2 a, Vector2 b) const {
    // A length of 1.2 gives 3 parts and tests the points at 0.4 and 0.8. The two ends are not
    // tested, and a length up to 0.5 passes at once.
    const int samples = static_cast<int>(std::ceil((b - a).Magnitude() / DirectWayStep));
    if (samples < 2) {
        return true;
    }
    for (int j = 1; j < samples; ++j) {
        const Vector2 point = a + (b - a) * (static_cast<float>(j) / static_cast<float>(samples));
        if (!IsPointWalkable(point)) {
            return false;
        }
    }
    return true;
}

const VirusLabNavNode* VirusLabNavMap::GetNearestWalkableInRing(Vector2 point, Vector2Int cell,
                                                                std::int32_t ring) const {
    const VirusLabNavNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::int32_t x = cell.X - ring; x <= cell.X + ring; ++x) {
        for (std::int32_t y = cell.Y - ring; y <= cell.Y + ring; ++y) {
            // The loops cover the whole square, so the inner cells, already searched by smaller
            // rings, are skipped.
            const bool onRing = std::abs(x - cell.X) == ring || std::abs(y - cell.Y) == ring;
            if (!onRing || !IsWalkable(x, y)) {
                continue;
            }
            const VirusLabNavNode& node = NodeAt(x, y);
            const float distance = (node.Position - point).SqrMagnitude();
            if (distance < bestDistance) {
                bestDistance = distance;
                best = &node;
            }
        }
    }
    return best;
}

float VirusLabNavMap::GetDistance(const VirusLabNavNode& a, const VirusLabNavNode& b) {
    return Vector2::Distance(a.Position, b.Position);
}

}

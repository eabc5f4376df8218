#pragma once

#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "modes/virus_lab/navigation/VirusLabNavNode.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace engine {
struct Color;
}

namespace game {

class ArenaSpawnArea;
class IVirusLabNavGate;

/// The lab's walking grid: one node per cell of the arena's spawn area, walkable where an agent of AgentRadius fits.
/// Walkable nodes fall into zones: rooms, and one zone for each gate (door) between them. It answers which zone a
/// point is in, whether one point can reach another through open gates, the path between two points and the nearest
/// walkable node. One query at a time: the node scratch and the zone flood are shared.
class VirusLabNavMap final : public virtual Object {
public:
    static constexpr std::int32_t SearchRange = 5;  ///< Rings around a cell searched for a walkable node.

    std::map<std::int32_t, std::vector<std::int32_t>> ZoneLinks;  ///< Zone -> touching zones, first found first.
    std::map<std::int32_t, Handle<IVirusLabNavGate>> ZoneGates;   ///< Gate zone -> its gate.
    std::deque<std::int32_t> ZoneQueue;                           ///< Work queue of the reachability flood.
    std::set<std::int32_t> ReachableZones;                        ///< From the start zone of the last flood.
    Handle<ArenaSpawnArea> Area;
    float AgentRadius = 0.0f;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    /// Builds the grid over the area for agents of the radius, with the gates' nodes in zones of their own. May be
    /// called again: it rebuilds everything.
    void Init(const Handle<ArenaSpawnArea>& area, const std::vector<Handle<IVirusLabNavGate>>& gates,
              float agentRadius);
    bool IsBuilt() const { return !Nodes.empty(); }

    /// 0 before Init or with no walkable node near the point.
    std::int32_t GetZone(Vector2 point) const;
    /// The walkable node nearest the point within SearchRange rings of its cell, or none.
    VirusLabNavNode* GetNearestWalkableNode(Vector2 point);
    const VirusLabNavNode* GetNearestWalkableNode(Vector2 point) const;
    bool IsReachable(Vector2 from, Vector2 to);
    bool IsZoneReachable(std::int32_t start, std::int32_t end);
    /// Forgets the reachability flood; a door calls it when it opens.
    void InvalidateZones();
    /// Fills `path` with the waypoints from `from` to `to`, not including the start. False leaves it empty.
    bool TryGetPath(Vector2 from, Vector2 to, std::vector<Vector2>& path);

    bool IsPointWalkable(Vector2 point) const;
    bool IsWalkable(std::int32_t x, std::int32_t y) const;
    bool IsValid(std::int32_t x, std::int32_t y) const;
    Vector2 TileCenterToWorld(std::int32_t x, std::int32_t y) const;
    const VirusLabNavNode& NodeAt(std::int32_t x, std::int32_t y) const;
    /// The colour a zone's nodes are drawn in by a debug view: gates cyan while open and red while closed.
    engine::Color GetZoneColor(std::int32_t zone) const;

private:
    std::vector<VirusLabNavNode> Nodes;  ///< Column-major: index x * Height + y. Empty until Init.

    VirusLabNavNode& Node(std::int32_t x, std::int32_t y);
    VirusLabNavNode CreateNode(std::int32_t x, std::int32_t y) const;
    std::vector<VirusLabNavNode*> GetGateNodes(const IVirusLabNavGate& gate);
    std::vector<VirusLabNavNode*> CollectGateNodes(const std::vector<Handle<IVirusLabNavGate>>& gates);
    std::int32_t BuildRoomZones(const std::vector<VirusLabNavNode*>& gateNodes);
    void BuildGateZones(const std::vector<Handle<IVirusLabNavGate>>& gates, std::int32_t first);
    void BuildZoneLinks();
    void AddZoneLink(std::int32_t from, std::int32_t to);
    void RefreshReachableZones(std::int32_t start);
    bool IsZoneOpen(std::int32_t zone) const;
    void GetWalkableNeighbours(const VirusLabNavNode& node, const std::function<void(VirusLabNavNode&)>& visit);
    bool TryFindNodePath(VirusLabNavNode& start, VirusLabNavNode& end);
    static VirusLabNavNode* GetCheapest(const std::vector<VirusLabNavNode*>& open);
    void BuildPoints(VirusLabNavNode& start, VirusLabNavNode& end, std::vector<Vector2>& path, Vector2 target) const;
    void SmoothPoints(std::vector<Vector2>& path) const;
    bool HasDirectWay(Vector2 a, Vector2 b) const;
    const VirusLabNavNode* GetNearestWalkableInRing(Vector2 point, Vector2Int cell, std::int32_t ring) const;
    static float GetDistance(const VirusLabNavNode& a, const VirusLabNavNode& b);
};

}

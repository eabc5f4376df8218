/*
 * Turns the painted road into a graph of nodes and answers lookups by cell. Calculate reads the
 * rule tile, aligns the road with the arena grid and makes a node for each road cell that is not a
 * ladder. Initialize then indexes those nodes by position and hangs the world's blockers on them.
 * HasNode, GetNode and RemovePathBlocker work from that index, so Initialize must run after
 * Calculate before they can find the new nodes.
 */
#include "modes/maze/navigation/MazeNavMap.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Grid.h"
#include "engine/render/Sprite.h"
#include "engine/render/Tile.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Transform.h"
#include "modes/maze/world/IMazePathBlocker.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <cmath>

namespace game {

DESCRIBE(MazeNavMap, Component) {
    FIELD(RoadTilemap);
    FIELD(RoadTile);
    FIELD(RoadRenderer).Optional();
    FIELD(LeftBottomLadder).Optional();
    FIELD(LeftTopLadder).Optional();
    FIELD(RightBottomLadder).Optional();
    FIELD(RightTopLadder).Optional();
}

namespace {

float Distance(Vector2Int a, Vector2Int b) {
    const float dx = static_cast<float>(a.X - b.X);
    const float dy = static_cast<float>(a.Y - b.Y);
    return std::sqrt(dx * dx + dy * dy);
}

bool Inside(Vector2Int cell, Vector2Int origin, Vector2Int size) {
    return cell.X >= origin.X && cell.X < origin.X + size.X && cell.Y >= origin.Y && cell.Y < origin.Y + size.Y;
}

}

// --- Building the graph ---------------------------------------------------------------------------------------------

void MazeNavMap::Calculate(Handle<MazeArena> arena) {
    // The order matters: FindLinks reads the offsets collected here, and the grid offset below is
    // measured from the road's place after snapping. Old nodes are dropped before the validity
    // test, so a failed build leaves none behind.
    Arena = arena;
    CollectNeighbourOffsets();
    SnapRoadToGrid();
    Nodes.clear();
    if (!IsValid()) {
        Log::Error("There is no tiles in Tilemap!");
        return;
    }
    const engine::Grid& grid = *Arena->Grid;
    // The centre of the road's cell (0, 0) is used because its corner lies on a border between
    // grid cells, where rounding could pick the wrong one. If that centre falls in grid cell (3,
    // -1), the offset is (3, -1) and road cell (2, 5) becomes node (5, 4).
    const Vector3 firstCentre = RoadTilemap->CellToWorld({}) + (grid.GetCellCenterWorld({}) - grid.CellToWorld({}));
    const Vector2Int gridOffset = grid.WorldToCell(firstCentre);
    const Vector2Int origin = RoadTilemap->Origin();
    const Vector2Int size = RoadTilemap->Size();
    for (int x = origin.X; x < origin.X + size.X; ++x) {
        for (int y = origin.Y; y < origin.Y + size.Y; ++y) {
            const Ref<engine::Sprite> sprite = RoadTilemap->GetSprite({x, y});
            // A ladder cell gets no node of its own; the links of the road cells beside it pass
            // over it.
            if (!sprite || IsLadder(sprite.Get())) {
                continue;
            }
            Ref<MazeNavNode> node = New<MazeNavNode>();
            node->Position = Vector2Int{x, y} + gridOffset;
            node->Links = FindLinks({x, y}, sprite.Get(), origin, size);
            // FindLinks works in the road map's own cells, so its targets need the same offset as
            // the node, or lookups by link position would miss.
            for (MazeNavLink& link : node->Links) {
                link.Position += gridOffset;
            }
            Nodes.push_back(node);
        }
    }
    RoadTilemap->RefreshAllTiles();
}

void MazeNavMap::CollectNeighbourOffsets() {
    NeighbourOffsets.clear();
    if (!RoadTile) {
        return;
    }
    // The first sprite of a rule is the key under which FindLinks later looks up a painted cell,
    // so a cell showing a sprite that is not first in some rule gets no links. When two rules
    // share a first sprite, the later one replaces the earlier.
    for (const engine::RuleTile::TilingRule& rule : RoadTile->TilingRules) {
        if (rule.Sprites.empty() || !rule.Sprites.front()) {
            continue;
        }
        std::vector<Vector2Int> offsets;
        for (const engine::RuleTile::Neighbor& neighbour : rule.Neighbors) {
            // Only neighbours that must be the same tile count as joined; the rule's other
            // conditions say nothing about where the road continues.
            if (neighbour.Rule == engine::RuleTile::This) {
                offsets.push_back(neighbour.Offset);
            }
        }
        NeighbourOffsets[rule.Sprites.front().Get()] = offsets;
    }
}

// The road's cells must lie on the arena's cells: a road map that is out by a fraction of a cell is moved onto them.
void MazeNavMap::SnapRoadToGrid() {
    if (!RoadTilemap || !Arena || !Arena->Grid) {
        return;
    }
    engine::Transform& road = RoadTilemap->GetTransform();
    // Rotation and scale are reset before anything is measured, since they change where
    // CellToWorld puts the cells. After that a plain move is enough to align the whole road.
    road.SetLocalRotation(Quaternion());
    road.SetLocalScale({1.0f, 1.0f, 1.0f});
    const engine::Grid& grid = *Arena->Grid;
    const Vector3 centreOffset = grid.GetCellCenterWorld({}) - grid.CellToWorld({});
    const Vector3 firstCentre = RoadTilemap->CellToWorld({}) + centreOffset;
    const Vector3 gridCentre = grid.GetCellCenterWorld(grid.WorldToCell(firstCentre));
    const Vector3 shift = gridCentre - firstCentre;
    // Compares the squared length, so 1e-10 stands for a shift of 0.00001 units; smaller ones
    // count as rounding noise. The road's depth is kept, as only X and Y move.
    if (shift.X * shift.X + shift.Y * shift.Y >= 1e-10f) {
        road.SetPosition(road.Position() + Vector3(shift.X, shift.Y, 0.0f));
    }
}

bool MazeNavMap::IsLadder(const engine::Sprite* sprite) const {
    return sprite && (sprite == LeftBottomLadder.Get() || sprite == LeftTopLadder.Get() ||
                      sprite == RightBottomLadder.Get() || sprite == RightTopLadder.Get());
}

// Bottom and top pieces undo each other. With road at (4, 4) and (5, 7), a left bottom piece at
// (4, 5) leads up to (5, 7), and a left top piece at (5, 6) leads back down to (4, 4).
Vector2Int MazeNavMap::LadderTarget(const engine::Sprite* sprite, Vector2Int cell) const {
    if (sprite == LeftBottomLadder.Get()) {
        return cell + Vector2Int{1, 2};
    }
    if (sprite == LeftTopLadder.Get()) {
        return cell + Vector2Int{-1, -2};
    }
    if (sprite == RightBottomLadder.Get()) {
        return cell + Vector2Int{2, 1};
    }
    if (sprite == RightTopLadder.Get()) {
        return cell + Vector2Int{-2, -1};
    }
    return cell;
}

// Links run one way: each node gets its own list, and a way back exists only if the other cell's
// sprite and ladders give one.
std::vector<MazeNavLink> MazeNavMap::FindLinks(Vector2Int cell, const engine::Sprite* sprite, Vector2Int origin,
                                               Vector2Int size) const {
    const auto offsets = NeighbourOffsets.find(sprite);
    if (offsets == NeighbourOffsets.end()) {
        return {};
    }
    std::vector<MazeNavLink> links;
    for (const Vector2Int offset : offsets->second) {
        Vector2Int candidate = cell + offset;
        // The bounds test applies to the neighbour itself, before any ladder is followed. A
        // ladder's target is not tested, so a link may point to a cell without a node; the path
        // search passes over such links.
        if (!Inside(candidate, origin, size)) {
            continue;
        }
        const Ref<engine::Sprite> candidateSprite = RoadTilemap->GetSprite(candidate);
        if (!candidateSprite) {
            continue;
        }
        if (IsLadder(candidateSprite.Get())) {
            candidate = LadderTarget(candidateSprite.Get(), candidate);
        }
        // The cost is measured to the final target, so a ladder costs its whole span: from (4, 4)
        // over a ladder to (5, 7) it is the root of 1 + 9, about 3.16, against 1 for a straight
        // step.
        links.push_back({.Position = candidate, .Cost = Distance(cell, candidate)});
    }
    return links;
}

// --- Run time -------------------------------------------------------------------------------------------------------

void MazeNavMap::Initialize() {
    // The index is rebuilt before the blockers are placed, because GetNode reads it.
    NodesByPosition.clear();
    for (const Ref<MazeNavNode>& node : Nodes) {
        NodesByPosition[node->Position] = node;
    }
    if (RoadRenderer) {
        RoadRenderer->SetEnabled(false);
    }
    if (!Maze::Active) {
        return;
    }
    for (const Handle<IMazePathBlocker>& blocker : Maze::Active->PathBlockers) {
        if (!blocker) {
            continue;
        }
        // A blocker standing off the road is left out. If two share a cell, the later one in the
        // list takes the node.
        if (const Ref<MazeNavNode> node = GetNode(blocker->CellPosition())) {
            node->PathBlocker = blocker;
        }
    }
}

bool MazeNavMap::HasNode(Vector2Int cell) const {
    return NodesByPosition.contains(cell);
}

Ref<MazeNavNode> MazeNavMap::GetNode(Vector2Int cell) const {
    const auto found = NodesByPosition.find(cell);
    return found != NodesByPosition.end() ? found->second : nullptr;
}

void MazeNavMap::RemovePathBlocker(const Handle<IMazePathBlocker>& blocker) {
    if (!blocker) {
        return;
    }
    // The node is found by the blocker's present cell, so the blocker must still report the cell
    // it was hung on. The comparison keeps another object that has since taken the node.
    const Ref<MazeNavNode> node = GetNode(blocker->CellPosition());
    if (node && node->PathBlocker == blocker) {
        node->PathBlocker = nullptr;
    }
}

bool MazeNavMap::IsValid() const {
    if (!RoadTilemap) {
        return false;
    }
    const Vector2Int size = RoadTilemap->Size();
    return size.X >= 1 && size.Y >= 1;
}

}

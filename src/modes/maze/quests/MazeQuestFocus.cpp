// The maze's quest focus: where a quest's target lies, and pointing the camera and the quest arrow at it.

#include "modes/maze/arena_objects/MazeArenaObject.h"
#include "modes/maze/camera/MazeCamera.h"
#include "modes/maze/hero/MazeHero.h"
#include "modes/maze/navigation/MazeNavMap.h"
#include "modes/maze/navigation/MazeNavNode.h"
#include "modes/maze/quests/MazeQuest.h"
#include "modes/maze/state/MazeComponent.h"
#include "modes/maze/ui/MazeUI.h"
#include "modes/maze/world/IMazeObject.h"
#include "modes/maze/world/Maze.h"
#include "modes/maze/world/MazeArena.h"

#include <climits>
#include <cstdlib>

namespace game {

namespace {

// Enough for comparing distances, and it stays in whole numbers: 1,2 to 4,6 gives 9 + 16 = 25.
int SquaredDistance(Vector2Int a, Vector2Int b) {
    const int dx = a.X - b.X;
    const int dy = a.Y - b.Y;
    return dx * dx + dy * dy;
}

// The best candidate of a search so far; null until one is accepted.
struct FoundAnchor {
    const Maze::Anchor* Anchor = nullptr;

    // Writes both outputs even when nothing was found, as arena -1 and cell 0,0, so callers must
    // go by the result.
    bool Give(int& arenaIndex, Vector2Int& cell) const {
        arenaIndex = Anchor ? Anchor->ArenaIndex : -1;
        cell = Anchor ? Anchor->Data.Cell : Vector2Int{0, 0};
        return Anchor != nullptr;
    }
};

}

// Sends the camera to the quest's target and hands it a callback that shows the arrow. Does
// nothing while the hero is missing or cannot interact, or when the target has no position.
void Maze::FocusCameraOnQuest(const Ref<MazeQuest>& quest) {
    if (!Hero || !Hero->CanInteract()) {
        return;
    }
    Vector3 position;
    if (!TryGetFocusPosition(quest->GetFocusTarget(), position)) {
        return;
    }
    Vector3 arrowPosition{position.X, position.Y, 0.0f};
    Handle<IMazeObject> object;
    // Looks up the cell of the resolved position, not of the target: for a goal in another arena
    // that is the teleport's cell. An object found there decides where the arrow goes.
    if (TryFindObjectAtCell(Arena->WorldToCell(position), object)) {
        arrowPosition = object->QuestArrowPosition();
    }
    // The callback holds its own handle and tests it, since the UI may be gone by the time it
    // runs.
    Handle<game::MazeUI> ui = MazeUI;
    Camera->FocusOn(position, [ui, arrowPosition] {
        if (ui) {
            ui->ShowQuestArrow(arrowPosition);
        }
    });
}

// Turns a target into a world position in the current arena. The kinds are tried as id, location,
// types, and the first one present decides: an id without a matching anchor fails and does not
// fall back to the others.
bool Maze::TryGetFocusPosition(const MazeObjectiveTarget& target, Vector3& position) const {
    int arenaIndex = -1;
    Vector2Int cell;
    if (target.HasAnchorId()) {
        const Anchor* anchor = GetAnchor(target.AnchorId);
        if (!anchor) {
            return false;
        }
        arenaIndex = anchor->ArenaIndex;
        cell = anchor->Data.Cell;
    } else if (target.HasLocation()) {
        arenaIndex = target.ArenaIndex;
        cell = target.Cell;
    } else if (!target.HasTypes() || !TryFindNearestAnchorByTypes(target.Types, arenaIndex, cell)) {
        return false;
    }
    return TryResolveCellFocus(arenaIndex, cell, position);
}

// A cell in the current arena is used directly; otherwise the position is that of the teleport
// leading towards the goal. With the hero in arena 2, a goal in arena 4 gives the teleport to the
// next arena and a goal in arena 0 the one to the previous. Fails if the current arena has no such
// teleport.
bool Maze::TryResolveCellFocus(int arenaIndex, Vector2Int cell, Vector3& position) const {
    const int current = Component().ArenaIndex();
    if (arenaIndex == current) {
        position = Arena->CellToWorld(cell);
        return true;
    }
    const MazeTeleportMode mode = arenaIndex < current ? MazeTeleportMode::ToPrevArena : MazeTeleportMode::ToNextArena;
    Vector2Int teleportCell;
    if (!TryFindTeleportAnchor(mode, teleportCell)) {
        return false;
    }
    position = Arena->CellToWorld(teleportCell);
    return true;
}

// Takes the first teleport anchor with the mode and leaves the cell untouched when there is none.
bool Maze::TryFindTeleportAnchor(MazeTeleportMode mode, Vector2Int& cell) const {
    for (const Anchor& anchor : GetCurrentArenaAnchorsOfType(MazeAnchorType::Teleport)) {
        if (anchor.Data.TeleportMode == mode) {
            cell = anchor.Data.Cell;
            return true;
        }
    }
    return false;
}

// Three searches, each run only if the one before found nothing: numbered anchors in all arenas,
// then the current arena, then the others. A numbered anchor far away thus wins over an unnumbered
// one beside the hero.
bool Maze::TryFindNearestAnchorByTypes(const std::vector<MazeAnchorType>& types, int& arenaIndex,
                                       Vector2Int& cell) const {
    return TryFindOrderedAnchor(types, arenaIndex, cell) ||
           TryFindNearestAnchorInCurrentArena(types, arenaIndex, cell) ||
           TryFindAnchorInOtherArenas(types, arenaIndex, cell);
}

bool Maze::TryFindOrderedAnchor(const std::vector<MazeAnchorType>& types, int& arenaIndex, Vector2Int& cell) const {
    FoundAnchor best;
    for (const MazeAnchorType type : types) {
        for (const Anchor& anchor : GetAnchorsOfType(type)) {
            // An Order below 1 means the anchor has no place in a sequence; it is left to the two
            // later searches.
            if (anchor.Data.Order < 1 || IsAnchorCollected(anchor)) {
                continue;
            }
            // Strictly less, so on a full tie the anchor met first stays.
            if (!best.Anchor || CompareOrderedAnchors(anchor, *best.Anchor) < 0) {
                best.Anchor = &anchor;
            }
        }
    }
    return best.Give(arenaIndex, cell);
}

// Negative when a comes first. Order decides before distance: an anchor with Order 1 two arenas
// away precedes one with Order 2 next to the hero.
int Maze::CompareOrderedAnchors(const Anchor& a, const Anchor& b) const {
    if (a.Data.Order != b.Data.Order) {
        return a.Data.Order < b.Data.Order ? -1 : 1;
    }
    const std::pair<int, int> distanceA = GetAnchorDistance(a);
    const std::pair<int, int> distanceB = GetAnchorDistance(b);
    if (distanceA == distanceB) {
        return 0;
    }
    return distanceA < distanceB ? -1 : 1;
}

// Pairs compare by their first value, then by their second, so arenas count before cells. Cells of
// different arenas cannot be compared, hence the 0 there. It gives no advantage: 0,25 in the
// current arena is still less than 1,0 in the next.
std::pair<int, int> Maze::GetAnchorDistance(const Anchor& anchor) const {
    const int current = Component().ArenaIndex();
    const int arenaDistance = std::abs(anchor.ArenaIndex - current);
    const int cellDistance =
        anchor.ArenaIndex == current ? SquaredDistance(anchor.Data.Cell, Component().HeroPosition()) : 0;
    return {arenaDistance, cellDistance};
}

// Closest uncollected anchor to the hero in a straight line; walls and paths are not considered.
// The best distance is shared by all the types, so their order matters only in a tie.
bool Maze::TryFindNearestAnchorInCurrentArena(const std::vector<MazeAnchorType>& types, int& arenaIndex,
                                              Vector2Int& cell) const {
    FoundAnchor best;
    int bestDistance = INT_MAX;
    const Vector2Int hero = Component().HeroPosition();
    for (const MazeAnchorType type : types) {
        for (const Anchor& anchor : GetCurrentArenaAnchorsOfType(type)) {
            if (IsAnchorCollected(anchor)) {
                continue;
            }
            const int distance = SquaredDistance(anchor.Data.Cell, hero);
            if (distance < bestDistance) {
                bestDistance = distance;
                best.Anchor = &anchor;
            }
        }
    }
    return best.Give(arenaIndex, cell);
}

// Ranks by the number of arenas between, not by cells. With the hero in arena 2, anchors in arenas
// 1 and 3 are equally near and the one met first is kept.
bool Maze::TryFindAnchorInOtherArenas(const std::vector<MazeAnchorType>& types, int& arenaIndex,
                                      Vector2Int& cell) const {
    FoundAnchor best;
    int bestDistance = INT_MAX;
    const int current = Component().ArenaIndex();
    for (const MazeAnchorType type : types) {
        for (const Anchor& anchor : GetAnchorsOfType(type)) {
            if (anchor.ArenaIndex == current || IsAnchorCollected(anchor)) {
                continue;
            }
            const int distance = std::abs(anchor.ArenaIndex - current);
            if (distance < bestDistance) {
                bestDistance = distance;
                best.Anchor = &anchor;
            }
        }
    }
    return best.Give(arenaIndex, cell);
}

// Asks the navigation node for what blocks the cell before scanning the arena's objects. The
// output is left untouched when neither gives a match.
bool Maze::TryFindObjectAtCell(Vector2Int cell, Handle<IMazeObject>& object) const {
    if (const Ref<MazeNavNode> node = Arena->NavMap->GetNode(cell)) {
        // A blocker that is not a maze object fails the cast, and the search goes on with the scan
        // below.
        if (const Handle<IMazeObject> blocker = Cast<IMazeObject>(node->PathBlocker)) {
            object = blocker;
            return true;
        }
    }
    for (const Handle<MazeArenaObject>& arenaObject : Arena->GetComponentsInChildren<MazeArenaObject>()) {
        if (arenaObject->CellPosition() == cell) {
            object = Handle<IMazeObject>(arenaObject.Get());
            return true;
        }
    }
    return false;
}

}

/*
 * Holds tiles by cell and turns them into a sorted list of sprites to draw. The rows and legend
 * from content become cells in AfterRead; SetTile and ClearAllTiles change them later. A change
 * merely marks the placed sprites as stale, and the next Draw or WorldBounds rebuilds them through
 * PlacedSprites, which asks the tiles for their sprites and the Grid for positions.
 */
#include "engine/render/Tilemap.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Grid.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

DESCRIBE(Tilemap, Renderer) {
    FIELD(Color);
    FIELD(_rows);
    FIELD(_legend);
    FIELD(_firstCell);
}

Ref<Tile> Tilemap::GetTile(Vector2Int cell) const {
    const auto found = _tiles.find(cell);
    return found != _tiles.end() ? found->second : nullptr;
}

Ref<Sprite> Tilemap::GetSprite(Vector2Int cell) const {
    const Ref<Tile> tile = GetTile(cell);
    return tile ? tile->SpriteAt(*this, cell) : nullptr;
}

void Tilemap::SetTile(Vector2Int cell, Ref<Tile> tile) {
    if (tile) {
        _tiles[cell] = std::move(tile);
    } else {
        _tiles.erase(cell);
    }
    // A RuleTile looks at its neighbours, so a change in one cell can alter the sprites of others;
    // the whole list goes stale.
    RefreshAllTiles();
}

void Tilemap::ClearAllTiles() {
    _tiles.clear();
    RefreshAllTiles();
}

void Tilemap::RefreshAllTiles() {
    _placedIsStale = true;
}

Vector2Int Tilemap::Origin() const {
    if (_tiles.empty()) {
        return {};
    }
    // Takes X from the first key, which relies on the map ordering cells by X first; Y needs the
    // search.
    Vector2Int origin = _tiles.begin()->first;
    for (const auto& [cell, tile] : _tiles) {
        origin.Y = std::min(origin.Y, cell.Y);
    }
    return origin;
}

Vector2Int Tilemap::Size() const {
    const Vector2Int origin = Origin();
    Vector2Int size;
    for (const auto& [cell, tile] : _tiles) {
        // Both ends count: cells from X 2 to X 5 give 5 - 2 + 1 = 4.
        size = {std::max(size.X, cell.X - origin.X + 1), std::max(size.Y, cell.Y - origin.Y + 1)};
    }
    return size;
}

Vector3 Tilemap::CellToWorld(Vector2Int cell) const {
    return GetTransform().TransformPoint(Vector3(GetGrid().CellToLocal(cell.ToFloat())));
}

Bounds Tilemap::WorldBounds() const {
    const std::vector<PlacedSprite>& sprites = PlacedSprites();
    Rect area = sprites.empty() ? Rect{} : sprites[0].Rect;
    for (const PlacedSprite& placed : sprites) {
        area = area.Union(placed.Rect);
    }
    return ToWorld({Vector3(area.Center()), Vector3(area.Size())});
}

void Tilemap::Draw(Painter& painter) {
    Begin(painter);
    for (const PlacedSprite& placed : PlacedSprites()) {
        painter.DrawTexture(*placed.Sprite, placed.Rect, Color);
    }
}

void Tilemap::AfterRead() {
    ClearAllTiles();
    Vector2Int cell = _firstCell;
    // Goes from the last row upwards: with three rows and _firstCell.Y 0, the last one fills Y 0
    // and the first Y 2.
    for (auto row = _rows.rbegin(); row != _rows.rend(); ++row, ++cell.Y) {
        cell.X = _firstCell.X;
        for (const char mark : *row) {
            // The legend is asked first, so an entry for a space or a dot wins over their meaning
            // of no tile.
            if (const Ref<Tile>* tile = _legend.Find(std::string(1, mark))) {
                SetTile(cell, *tile);
            } else if (mark != ' ' && mark != '.') {
                Throw(std::string("The legend has no tile for ") + mark);
            }
            ++cell.X;
        }
    }
}

const Grid& Tilemap::GetGrid() const {
    const Handle<Grid> grid = GetComponentInParent<Grid>();
    if (!grid) {
        Throw("A tile map needs a Grid on its object or above it");
    }
    return *grid;
}

const std::vector<Tilemap::PlacedSprite>& Tilemap::PlacedSprites() const {
    if (!std::exchange(_placedIsStale, false)) {
        return _placed;
    }
    _placed.clear();
    const Grid& grid = GetGrid();
    for (const auto& [cell, tile] : _tiles) {
        if (const Ref<Sprite> sprite = tile->SpriteAt(*this, cell)) {
            // Half a cell is added because whole coordinates are a cell's lowest corner.
            const Vector2 center = grid.CellToLocal(cell.ToFloat() + Vector2{0.5f, 0.5f});
            const Bounds bounds = sprite->LocalBounds();
            _placed.push_back({sprite, Rect::FromCenter(center + bounds.Center.XY(), bounds.Size.XY()), center.Y});
        }
    }
    // Higher centres come first and so are drawn behind: 2.5 before 0.5. Equal ones keep the map's
    // cell order.
    std::ranges::stable_sort(_placed, std::ranges::greater(), &PlacedSprite::Depth);
    return _placed;
}

}

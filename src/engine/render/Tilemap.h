#pragma once

#include "engine/object/OrderedMap.h"
#include "engine/render/Renderer.h"
#include "engine/render/Tile.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class Grid;

/// Tiles on the cells of the Grid at or above its object, each sprite's pivot at its cell's centre. Disabling it only
/// hides the tiles.
class Tilemap final : public Renderer {
public:
    engine::Color Color;

    /// Empty for a cell without one.
    Ref<Tile> GetTile(Vector2Int cell) const;
    Ref<Sprite> GetSprite(Vector2Int cell) const;
    /// An empty tile clears the cell.
    void SetTile(Vector2Int cell, Ref<Tile> tile);
    void ClearAllTiles();
    /// Has every tile pick its sprite again; needed only after a tile's rules changed.
    void RefreshAllTiles();

    /// The lowest cell, and the number of cells on each axis, of the box around all tiles.
    Vector2Int Origin() const;
    Vector2Int Size() const;
    /// The cell's lowest corner.
    Vector3 CellToWorld(Vector2Int cell) const;

    Bounds WorldBounds() const override;
    void Draw(Painter& painter) override;
    void AfterRead();

private:
    DESCRIBED;

    struct PlacedSprite {
        Ref<engine::Sprite> Sprite;
        engine::Rect Rect;
        float Depth = 0.0f;
    };

    const Grid& GetGrid() const;
    const std::vector<PlacedSprite>& PlacedSprites() const;

    /// How content paints the map: rows from the top, a character a cell, and what each character stands for.
    std::vector<std::string> _rows;
    OrderedMap<std::string, Ref<Tile>> _legend;
    Vector2Int _firstCell;  ///< That of the last row's first character.

    std::map<Vector2Int, Ref<Tile>> _tiles;
    mutable std::vector<PlacedSprite> _placed;  ///< Back to front.
    mutable bool _placedIsStale = true;
};

}

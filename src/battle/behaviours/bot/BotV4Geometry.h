#pragma once

#include "core/containers/Array2D.h"
#include "engine/math/Vector2.h"
#include "engine/object/Handle.h"

namespace game {

class NavigationMap;

/// The tiles that the bot's grid lies over.
class IBotV4Geometry : public virtual Object {
public:
    virtual Vector2Int Size() const = 0;
    /// The tile must be in bounds.
    virtual bool Walkable(Vector2Int tile) const = 0;
    /// The tile's centre.
    virtual Vector2 ToWorld(Vector2Int tile) const = 0;
    virtual Vector2Int ToTile(Vector2 point) const = 0;
};

/// The tiles of an arena.
class BotV4NavGeometry final : public IBotV4Geometry {
public:
    Handle<NavigationMap> Nav;

    explicit BotV4NavGeometry(NavigationMap& nav);

    Vector2Int Size() const override;
    bool Walkable(Vector2Int tile) const override;
    Vector2 ToWorld(Vector2Int tile) const override;
    Vector2Int ToTile(Vector2 point) const override;
};

/// Tiles of one unit, drawn as rows of text from the top down. "#" is a wall, as is all beyond the end of a row.
class BotV4AsciiGeometry final : public IBotV4Geometry {
public:
    Array2D<bool> Cells;

    explicit BotV4AsciiGeometry(const std::vector<std::string_view>& rows);

    Vector2Int Size() const override { return {Cells.Width(), Cells.Height()}; }
    bool Walkable(Vector2Int tile) const override { return Cells(tile.X, tile.Y); }
    Vector2 ToWorld(Vector2Int tile) const override { return tile.ToFloat(); }
    Vector2Int ToTile(Vector2 point) const override;
};

}

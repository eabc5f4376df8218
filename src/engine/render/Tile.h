#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Asset.h"
#include "engine/render/Sprite.h"

#include <vector>

namespace engine {

class Tilemap;

/// What a cell of a tile map holds. This plain kind always shows the same sprite.
class Tile : public Asset {
public:
    Ref<engine::Sprite> Sprite;

    virtual Ref<engine::Sprite> SpriteAt(const Tilemap& map, Vector2Int cell) const;
};

/// A tile that picks its sprite by its neighbours, on rectangular and isometric grids alike. Where no rule fits it
/// shows Sprite.
class RuleTile : public Tile {
public:
    /// The neighbour must be this tile, or must not be. Any other rule value always holds.
    static constexpr int This = 1;
    static constexpr int NotThis = 2;

    struct Neighbor {
        Vector2Int Offset;
        int Rule = This;
    };

    struct TilingRule {
        std::vector<Neighbor> Neighbors;
        /// In content, instead of Neighbors: three rows from the top, "#" for This, "-" for NotThis, "." for any.
        std::vector<std::string> Pattern;
        /// With several, each cell takes one by its position.
        std::vector<Ref<engine::Sprite>> Sprites;

        void AfterRead();
    };

    /// The first that fits is used.
    std::vector<TilingRule> TilingRules;

    /// `other` is null for an empty cell.
    virtual bool RuleMatch(int rule, const Tile* other) const;
    Ref<engine::Sprite> SpriteAt(const Tilemap& map, Vector2Int cell) const override;
};

}

/*
 * Chooses the sprite that a tile shows in a cell. A plain tile has one; a rule tile tests its
 * rules against the neighbouring cells and falls back to that one. Patterns are turned into
 * neighbour lists after reading, so matching handles only lists.
 */
#include "engine/render/Tile.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Tilemap.h"

#include <algorithm>

namespace engine {

namespace {

/// The same for a cell in every run, and unrelated between neighbours.
uint32_t Scatter(Vector2Int cell) {
    const uint32_t mixed = static_cast<uint32_t>(cell.X) * 73856093u ^ static_cast<uint32_t>(cell.Y) * 19349663u;
    // The unsigned products wrap around, which also suits negative cells. The upper half is kept,
    // a number from 0 to 65535.
    return mixed * 2654435761u >> 16;
}

}

DESCRIBE(Tile, Asset) {
    FIELD(Sprite).Optional();
}

DESCRIBE(RuleTile::Neighbor) {
    FIELD(Offset);
    FIELD(Rule);
}

DESCRIBE(RuleTile::TilingRule) {
    FIELD(Neighbors);
    FIELD(Pattern);
    FIELD(Sprites);
}

DESCRIBE(RuleTile, Tile) {
    FIELD(TilingRules);
}

Ref<Sprite> Tile::SpriteAt(const Tilemap& map, Vector2Int cell) const {
    return Sprite;
}

void RuleTile::TilingRule::AfterRead() {
    if (Pattern.empty()) {
        return;
    }
    if (Pattern.size() != 3 || std::ranges::any_of(Pattern, [](const std::string& row) { return row.size() != 3; })) {
        Throw("A pattern is three rows of three characters");
    }
    Neighbors.clear();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const char mark = Pattern[row][column];
            if ((mark == '#' || mark == '-') && !(row == 1 && column == 1)) {
                // Rows run downwards but Y upwards: a mark in row 0, column 2 means the offset (1,
                // 1). Other characters leave their cell free.
                Neighbors.push_back({{column - 1, 1 - row}, mark == '#' ? This : NotThis});
            }
        }
    }
}

bool RuleTile::RuleMatch(int rule, const Tile* other) const {
    if (rule == This) {
        return other == this;
    }
    // An empty cell counts as NotThis, and an unknown rule fits everything.
    return rule != NotThis || other != this;
}

Ref<Sprite> RuleTile::SpriteAt(const Tilemap& map, Vector2Int cell) const {
    const auto fits = [&](const Neighbor& neighbor) {
        return RuleMatch(neighbor.Rule, map.GetTile(cell + neighbor.Offset).Get());
    };
    // The first rule that fits wins, even one without sprites, which shows nothing. A rule without
    // neighbours fits everywhere, so those after it are not reached.
    for (const TilingRule& rule : TilingRules) {
        if (std::ranges::all_of(rule.Neighbors, fits)) {
            return rule.Sprites.empty() ? nullptr : rule.Sprites[Scatter(cell) % rule.Sprites.size()];
        }
    }
    return Sprite;
}

}

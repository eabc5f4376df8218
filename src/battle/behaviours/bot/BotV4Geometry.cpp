/*
 * Gives the bot's grid its tiles from one of two sources: a navigation map, to which each call is
 * forwarded, or a drawing in text, which is parsed once.
 */
#include "battle/behaviours/bot/BotV4Geometry.h"

#include "battle/runtime/hero/NavigationMap.h"

namespace game {

BotV4NavGeometry::BotV4NavGeometry(NavigationMap& nav) : Nav(nav) {}

Vector2Int BotV4NavGeometry::Size() const {
    return Nav->Size();
}

bool BotV4NavGeometry::Walkable(Vector2Int tile) const {
    return Nav->GetNode(tile).Walkable;
}

Vector2 BotV4NavGeometry::ToWorld(Vector2Int tile) const {
    return Nav->TileCenterToWorld(tile);
}

Vector2Int BotV4NavGeometry::ToTile(Vector2 point) const {
    return Nav->WorldToTile(point);
}

BotV4AsciiGeometry::BotV4AsciiGeometry(const std::vector<std::string_view>& rows) {
    size_t width = 0;
    for (const std::string_view row : rows) {
        width = std::max(width, row.size());
    }
    const int height = static_cast<int>(rows.size());
    Cells = Array2D<bool>(static_cast<int>(width), height, false);
    for (int y = 0; y < height; ++y) {
        // The text runs from the top down while y grows upward: of 3 rows, y = 0 reads rows[2].
        // Cells past a short row's end keep their initial false.
        const std::string_view row = rows[height - 1 - y];
        for (int x = 0; x < std::ssize(row); ++x) {
            Cells(x, y) = row[x] != '#';
        }
    }
}

Vector2Int BotV4AsciiGeometry::ToTile(Vector2 point) const {
    // Centres lie on whole numbers, so half a unit is added before flooring: 1.4 falls in tile 1,
    // 1.5 in tile 2.
    return Vector2Int::Floor(point + Vector2{0.5f, 0.5f});
}

}

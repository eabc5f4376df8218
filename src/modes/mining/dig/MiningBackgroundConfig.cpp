/*
 * Describes the background's fields for reflection and looks its tiles up by column, then row.
 */
#include "modes/mining/dig/MiningBackgroundConfig.h"

#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

namespace game {

DESCRIBE(MiningBackgroundConfig::ColumnData) {
    FIELD(Rows);
}

DESCRIBE(MiningBackgroundConfig) {
    FIELD(Id);
    FIELD(Columns);
}

Ref<Sprite> MiningBackgroundConfig::GetSprite(Vector2Int index) const {
    if (index.X < 0 || index.X >= static_cast<int>(Columns.size())) {
        return nullptr;
    }
    const std::vector<Ref<Sprite>>& rows = Columns[static_cast<std::size_t>(index.X)].Rows;
    // Checked against this column's own list, since columns may differ in length; the column check
    // above must come first.
    if (index.Y < 0 || index.Y >= static_cast<int>(rows.size())) {
        return nullptr;
    }
    return rows[static_cast<std::size_t>(index.Y)];
}

}

#pragma once

#include "modes/mining/dig/MiningCell.h"
#include "modes/mining/dig/MiningPresetConfig.h"

namespace game {

class MiningHelper;
struct MiningCellData;

/// Makes the cells of the dig-down field. Cells made by type or from a preset start locked and without an item.
class CellsFactory {
public:
    explicit CellsFactory(const MiningHelper& helper);

    Ref<MiningCell> CreateEmpty() const;
    Ref<MiningCell> CreateSand() const;
    Ref<MiningCell> CreateStone() const;
    Ref<MiningCell> CreateIndestructible() const;
    /// Throws for a type outside the enumeration.
    Ref<MiningCell> Create(MiningCellType type) const;
    /// A saved cell; an item or background id that the configuration lacks reads as none.
    Ref<MiningCell> CreateFrom(const MiningCellData& data) const;
    /// A preset's cell with its background; the item is the generator's to give.
    Ref<MiningCell> CreateFrom(const MiningPresetConfig::CellData& data) const;

private:
    const MiningHelper& _helper;

    static Ref<MiningCell> Make(MiningCellType type, std::int32_t health);
    void SetBackground(MiningCell& cell, const std::string& backId, Vector2Int index) const;
};

}

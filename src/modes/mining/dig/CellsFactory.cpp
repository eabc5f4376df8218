/*
 * Builds cells through Make, which sets type and health. Cells made by type get a fixed health,
 * and preset cells take that same health from their type, while saved cells bring their own. Both
 * CreateFrom overloads end in SetBackground, which needs a known background id to have an effect.
 */
#include "modes/mining/dig/CellsFactory.h"

#include "modes/mining/dig/MiningCellData.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/MiningItemConfig.h"
#include "presentation/animation/OutOfRange.h"

namespace game {

CellsFactory::CellsFactory(const MiningHelper& helper) : _helper(helper) {}

Ref<MiningCell> CellsFactory::Make(MiningCellType type, std::int32_t health) {
    Ref<MiningCell> cell = New<MiningCell>();
    cell->SetType(type).SetHealth(health);
    return cell;
}

Ref<MiningCell> CellsFactory::CreateEmpty() const {
    return Make(MiningCellType::Empty, 0);
}

Ref<MiningCell> CellsFactory::CreateSand() const {
    return Make(MiningCellType::Sand, 1);
}

Ref<MiningCell> CellsFactory::CreateStone() const {
    return Make(MiningCellType::Stone, 2);
}

Ref<MiningCell> CellsFactory::CreateIndestructible() const {
    return Make(MiningCellType::Indestructible, 1);
}

Ref<MiningCell> CellsFactory::Create(MiningCellType type) const {
    switch (type) {
    case MiningCellType::Empty:
        return CreateEmpty();
    case MiningCellType::Sand:
        return CreateSand();
    case MiningCellType::Stone:
        return CreateStone();
    case MiningCellType::Indestructible:
        return CreateIndestructible();
    }
    ThrowOutOfRange("type");
}

Ref<MiningCell> CellsFactory::CreateFrom(const MiningCellData& data) const {
    // The saved health is used as it is: a stone saved with health 1 comes back with 1, not with
    // the 2 of a new stone.
    Ref<MiningCell> cell = Make(data.Type, data.Health);
    cell->SetUnlocked(data.IsUnlocked);
    // Ids below 1 stand for no item, so they are not looked up.
    if (data.ItemId >= 1) {
        cell->SetItem(_helper.GetItemConfig(data.ItemId));
    }
    SetBackground(*cell, data.BackId, data.BackIndex);
    return cell;
}

Ref<MiningCell> CellsFactory::CreateFrom(const MiningPresetConfig::CellData& data) const {
    Ref<MiningCell> cell = Create(data.Type);
    SetBackground(*cell, data.BackId, data.BackIndex);
    return cell;
}

void CellsFactory::SetBackground(MiningCell& cell, const std::string& backId, Vector2Int index) const {
    if (backId.empty()) {
        return;
    }
    // An id that finds no configuration leaves the cell as it was made.
    if (const MiningBackgroundConfig* background = _helper.GetBackgroundConfig(backId)) {
        cell.SetBackground(background, index);
    }
}

}

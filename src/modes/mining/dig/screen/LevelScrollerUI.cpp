/*
 * Fills a fixed grid of cell views from the field and reuses its rows as the field descends. Start
 * binds the whole grid once; each progress event then sets the scroll and rebinds the passed top
 * rows as new bottom ones. The row list in CellsUI is shared state: its order must match the
 * screen, because the lookups take row 0 as the first row of the current floor level.
 */
#include "modes/mining/dig/screen/LevelScrollerUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"
#include "modes/mining/dig/ILevelUpdater.h"
#include "modes/mining/dig/MiningGame.h"
#include "modes/mining/dig/MiningHelper.h"
#include "modes/mining/dig/screen/CellSpritesUI.h"
#include "modes/mining/dig/screen/CellUI.h"
#include "modes/mining/dig/screen/CellsUI.h"
#include "modes/mining/dig/screen/FieldScalerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/MiningScreenCells.h"

#include <algorithm>

namespace game {

DESCRIBE(LevelScrollerUI, Component) {
    FIELD(Dependencies);
}

game::CellsUI& LevelScrollerUI::CellsUI() const {
    return *Dependencies->CellsUI;
}

game::CellSpritesUI& LevelScrollerUI::CellSpritesUI() const {
    return *Dependencies->CellSpritesUI;
}

MiningGame& LevelScrollerUI::Mining() const {
    return Dependencies->Mining();
}

ILevelUpdater& LevelScrollerUI::LevelUpdater() const {
    return Mining().LevelUpdater();
}

void LevelScrollerUI::WhenStarted() {
    LevelUpdater().OnLevelProgressChanged().Add(this, &LevelScrollerUI::OnLevelProgressChanged);
    // Must be the same floor level that InitializeCells binds from, so that later events move only
    // the rows passed since.
    _prevLevel = LevelUpdater().FloorProgress();
    InitializeCells();
}

void LevelScrollerUI::InitializeCells() {
    std::int32_t y = Mining().Helper().LevelToFirstCellPosition(LevelUpdater().FloorProgress());
    for (const std::vector<Handle<CellUI>>& row : CellsUI().Cells()) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            BindView(*row[column], static_cast<std::int32_t>(column), y);
        }
        ++y;
    }
}

void LevelScrollerUI::OnLevelProgressChanged() {
    RefreshLevelProgress();
}

void LevelScrollerUI::RefreshLevelProgress() {
    ILevelUpdater& updater = LevelUpdater();
    // Only the fraction is scrolled: a progress of 7.25 over a floor of 7 gives 0.25. Whole levels
    // are covered by moving rows below.
    CellsUI().SetScroll(updater.LevelProgress() - static_cast<float>(updater.FloorProgress()));
    std::vector<std::vector<Handle<CellUI>>>& cells = CellsUI().Cells();
    const std::int32_t rows = CellsUI::CellsCount().Y;
    // One pass for each level passed, so a jump from 7 to 9 in a single event moves two rows.
    while (_prevLevel < updater.FloorProgress()) {
        ++_prevLevel;
        // The field row just below the grid: if the first row for this level is 5 and the grid has
        // 8 rows, the new bottom row is 12.
        const std::int32_t y = Mining().Helper().LevelToFirstCellPosition(_prevLevel) + rows - 1;
        const std::vector<Handle<CellUI>>& topRow = cells.front();
        for (std::size_t column = 0; column < topRow.size(); ++column) {
            // Going through the columns in order keeps the row's views in order at the end of
            // their parent's children.
            topRow[column]->GetTransform().SetAsLastSibling();
            BindView(*topRow[column], static_cast<std::int32_t>(column), y);
        }
        Dependencies->FieldScalerUI->ForceRebuildCellsContainerLayout();
        // Puts the moved row last in the list as well. It must follow the loop, because topRow
        // refers to the front element.
        std::rotate(cells.begin(), cells.begin() + 1, cells.end());
    }
}

Handle<CellUI> LevelScrollerUI::GetCellUI(std::int32_t x, std::int32_t y) const {
    const std::int32_t first = Mining().Helper().LevelToFirstCellPosition(LevelUpdater().FloorProgress());
    const std::int32_t rows = CellsUI::CellsCount().Y;
    // With a first row of 5 and 8 rows, y from 5 to 12 has a view.
    if (!Mining().Helper().IsHorizontalCellExists(x) || y < first || y > first + rows - 1) {
        return nullptr;
    }
    return CellsUI().Cells()[static_cast<std::size_t>(y - first)][static_cast<std::size_t>(x)];
}

Handle<CellUI> LevelScrollerUI::GetCellUI(Vector2Int position) const {
    return GetCellUI(position.X, position.Y);
}

Vector3 LevelScrollerUI::GetCellUIWorldPosition(std::int32_t x, std::int32_t y) const {
    const std::int32_t first = Mining().Helper().LevelToFirstCellPosition(LevelUpdater().FloorProgress());
    const std::vector<std::vector<Handle<CellUI>>>& cells = CellsUI().Cells();
    // The steps are measured between live views, so they follow the current scale and scroll. The
    // grid needs at least two rows and two columns. A y above the first row gives a negative
    // offset.
    const Vector3 origin = cells[0][0]->GetTransform().Position();
    const Vector3 columnStep = cells[0][1]->GetTransform().Position() - origin;
    const Vector3 rowStep = cells[1][0]->GetTransform().Position() - origin;
    return origin + columnStep * static_cast<float>(x) + rowStep * static_cast<float>(y - first);
}

Vector3 LevelScrollerUI::GetCellUIWorldPosition(Vector2Int position) const {
    return GetCellUIWorldPosition(position.X, position.Y);
}

// Takes field coordinates, not grid indexes.
void LevelScrollerUI::BindView(CellUI& view, std::int32_t x, std::int32_t y) const {
    IMiningCell& cell = MiningScreenCells::CellAt(Mining(), x, y);
    view.SetTo(x, y, cell, CellSpritesUI().GetCellSpritesForUI(x, y));
}

}

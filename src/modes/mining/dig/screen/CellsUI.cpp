/*
 * Keeps one cell view for each place in a grid that is as wide as the configured field and one row
 * taller, and files the views by row and column. The grid is built once, on creation; after that a
 * new cell size or scroll progress only moves the container as a whole.
 */
#include "modes/mining/dig/screen/CellsUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/CellUI.h"
#include "modes/mining/dig/screen/FieldScalerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"

namespace game {

DESCRIBE(CellsUI, Component) {
    FIELD(Dependencies);
    FIELD(CellsContainer);
}

Vector2Int CellsUI::CellsCount() {
    const MiningConfig::FieldSettings& field = MiningDependenciesUI::Config().Field;
    return {field.Width, field.Height + 1};
}

// The scaler has already sized the cells by now, and its first size event came before this
// subscription, so the position is refreshed here directly.
void CellsUI::WhenCreated() {
    InitCells();
    RefreshCellsPosition();
    Dependencies->FieldScalerUI->OnSizeChanged.Add(this, &CellsUI::RefreshCellsPosition);
}

void CellsUI::InitCells() {
    const Vector2Int count = CellsCount();
    const int needed = count.X * count.Y;
    engine::Transform& container = *CellsContainer;
    // The container must already hold one view to copy. A field of 6 by 8 needs 6 * 9 = 54 views.
    while (container.ChildCount() < needed) {
        Instantiate(Handle<engine::SceneObject>(&container.Child(0).GetSceneObject()), &container);
    }
    // The loop ends because each immediate removal lowers the child count before the next test.
    while (container.ChildCount() > needed) {
        engine::DestroyImmediate(&container.Child(container.ChildCount() - 1).GetSceneObject());
    }
    // Hidden views are included so that the list matches the children. It is then cut into rows:
    // with 6 columns, row 2, column 3 is view 2 * 6 + 3 = 15.
    const std::vector<Handle<CellUI>> views =
        CellsContainer->GetComponentsInChildren<CellUI>(engine::Inactive::Include);
    _cells.clear();
    for (int row = 0; row < count.Y; ++row) {
        std::vector<Handle<CellUI>>& rowViews = _cells.emplace_back();
        for (int column = 0; column < count.X; ++column) {
            rowViews.push_back(views[static_cast<std::size_t>(row) * static_cast<std::size_t>(count.X) +
                                     static_cast<std::size_t>(column)]);
        }
    }
}

void CellsUI::RefreshCellsPosition() {
    CellsContainer->SetAnchoredPosition({0.0f, _scrollProgress * Dependencies->FieldScalerUI->CellSize()});
}

void CellsUI::SetScroll(float progress) {
    _scrollProgress = progress;
    RefreshCellsPosition();
    OnCellsScroll.Raise();
}

// The spare row counts as existing: with 8 field rows, y = 8 is accepted and y = 9 is not.
bool CellsUI::IsCellExists(std::int32_t x, std::int32_t y) const {
    const Vector2Int count = CellsCount();
    return x >= 0 && x < count.X && y >= 0 && y < count.Y;
}

bool CellsUI::IsCellExists(Vector2Int index) const {
    return IsCellExists(index.X, index.Y);
}

}

/*
 * Computes the largest area with the field's aspect that fits the parent, then derives the cell
 * side and the grid's size from it. This runs once on creation and again in any late update that
 * finds the parent rectangle changed.
 */
#include "modes/mining/dig/screen/FieldScalerUI.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Layout.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/CellsUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"

namespace game {

DESCRIBE(FieldScalerUI, Component) {
    FIELD(Dependencies);
    FIELD(ParentContainer);
    FIELD(MiniGameContainer);
    FIELD(FieldContainer);
    FIELD(CellsContainer);
}

void FieldScalerUI::WhenCreated() {
    _cellsContainerTransform = &CellsContainer->GetRectTransform();
    RefreshSize(ParentContainer->LocalRect());
}

void FieldScalerUI::EachLateFrame() {
    const Rect parentRect = ParentContainer->LocalRect();
    if (parentRect != _lastParentRect) {
        RefreshSize(parentRect);
    }
}

void FieldScalerUI::RefreshSize(const Rect& parentRect) {
    const MiningConfig::FieldSettings& field = MiningDependenciesUI::Config().Field;
    const float aspect = static_cast<float>(field.Width) / static_cast<float>(field.Height);
    // A 6 by 8 field has aspect 0.75. A parent of 600 by 1000 has 0.6, so width is the limit and
    // the result is 600 by 800.
    if (aspect > parentRect.Width / parentRect.Height) {
        MiniGameContainer->SetSize({parentRect.Width, parentRect.Width / aspect});
    } else {
        MiniGameContainer->SetSize({parentRect.Height * aspect, parentRect.Height});
    }
    // A field container 480 wide with 6 columns gives cells of 80, and a grid of 480 by 720 with
    // the spare row.
    _cellSize = FieldContainer->Size().X / static_cast<float>(field.Width);
    const Vector2Int count = CellsUI::CellsCount();
    CellsContainer->SetColumns(count.X);
    CellsContainer->SetCellSize({_cellSize, _cellSize});
    _cellsContainerTransform->SetSize(
        {_cellSize * static_cast<float>(count.X), _cellSize * static_cast<float>(count.Y)});
    _lastParentRect = parentRect;
    // Raised last, so listeners already read the new cell size.
    OnSizeChanged.Raise();
}

void FieldScalerUI::ForceRebuildCellsContainerLayout() {
    engine::Layout::Rebuild(*CellsContainer);
}

}

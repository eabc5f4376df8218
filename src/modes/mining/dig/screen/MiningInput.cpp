/*
 * Keeps one pointer gesture as a source, a mode and a position, and turns it into calls to
 * ActionsUI. A press or drag start fixes the source and mode. Moves, scrolls and layout changes
 * end in CheckCellUnderPointer, which collects or aims according to the mode, and release applies
 * an aimed tool and clears the state. Aiming goes through SetToolOrigin, which replaces the
 * affected cells and their preview, while EachFrame counts the holding time that lets the preview
 * appear.
 */
#include "modes/mining/dig/screen/MiningInput.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/Time.h"
#include "modes/mining/dig/MiningConfig.h"
#include "modes/mining/dig/screen/ActionsUI.h"
#include "modes/mining/dig/screen/CellUI.h"
#include "modes/mining/dig/screen/CellsUI.h"
#include "modes/mining/dig/screen/FieldScalerUI.h"
#include "modes/mining/dig/screen/InputProvider.h"
#include "modes/mining/dig/screen/LevelScrollerUI.h"
#include "modes/mining/dig/screen/MiningDependenciesUI.h"
#include "modes/mining/dig/screen/ScreenRectsUI.h"
#include "modes/mining/dig/screen/ToolsSelectorUI.h"

#include <cmath>

namespace game {

DESCRIBE(MiningInput, Component) {
    FIELD(Dependencies);
    FIELD(FieldInputProvider);
}

void MiningInput::WhenCreated() {
    FieldInputProvider->OnPointerDownEvent.Add(this, &MiningInput::OnFieldPointerDown);
    FieldInputProvider->OnPointerMoveEvent.Add(this, &MiningInput::OnFieldPointerMove);
    FieldInputProvider->OnPointerUpEvent.Add(this, &MiningInput::OnFieldPointerUp);
    ToolsSelectorUI& tools = *Dependencies->ToolsSelectorUI;
    tools.OnBeginDrag.Add(this, &MiningInput::OnToolBeginDrag);
    tools.OnDrag.Add(this, &MiningInput::OnToolDrag);
    tools.OnEndDrag.Add(this, &MiningInput::OnToolEndDrag);
    // The cells can move under a finger that stays still, so these three events check the last
    // known position again.
    Dependencies->CellsUI->OnCellsScroll.Add(this, &MiningInput::CheckCellUnderPointer);
    Dependencies->FieldScalerUI->OnSizeChanged.Add(this, &MiningInput::CheckCellUnderPointer);
    Dependencies->ScreenRectsUI->OnRectsChanged.Add(this, &MiningInput::CheckCellUnderPointer);
}

void MiningInput::EachFrame() {
    if (_inputMode == InputModeType::None) {
        return;
    }
    // Read before the time is added, so the refresh runs only on the frame that crosses the limit:
    // with a limit of 0.3, the one going from 0.29 to 0.31.
    const bool couldBeVisible = CanAffectedCellsBeVisible();
    _mouseDownTime += engine::Time::Delta();
    if (!couldBeVisible && CanAffectedCellsBeVisible()) {
        RefreshAffectedCellsVisible();
    }
}

void MiningInput::OnFieldPointerDown(Vector2 position) {
    if (_inputSource != InputSourceType::None) {
        return;
    }
    const std::optional<Vector2Int> cell = FieldCellUnderPointer(position);
    // A press off the field or the grid leaves the source at None, so its later moves and release
    // do nothing.
    if (!cell) {
        return;
    }
    NotAbleToApplyReason reason = NotAbleToApplyReason::None;
    _inputSource = InputSourceType::Field;
    // The mode is chosen once, here, and holds until release, even if the finger later leaves or
    // reaches an item.
    const bool canCollect = Dependencies->ActionsUI->CanCollectItem(cell->X, cell->Y, reason);
    _inputMode = canCollect ? InputModeType::CollectItems : InputModeType::ApplyTool;
    _mouseDownTime = 0.0f;
    _pointerPosition = position;
    // Needs the mode and position set above. In collecting mode it takes the first item on the
    // press itself.
    CheckCellUnderPointer();
}

void MiningInput::OnToolBeginDrag(Vector2 position) {
    if (_inputSource != InputSourceType::None) {
        return;
    }
    _inputSource = InputSourceType::DragTool;
    _inputMode = InputModeType::ApplyTool;
    // Starts at the limit, so a dragged tool shows its preview at once instead of after a hold.
    _mouseDownTime = ShowAffectedCellsTime();
    _pointerPosition = position;
    CheckCellUnderPointer();
}

void MiningInput::OnFieldPointerMove(Vector2 position) {
    if (_inputSource == InputSourceType::Field && _inputMode != InputModeType::None) {
        HandlePointerMove(position);
    }
}

void MiningInput::OnToolDrag(Vector2 position) {
    if (_inputSource == InputSourceType::DragTool && _inputMode != InputModeType::None) {
        HandlePointerMove(position);
    }
}

void MiningInput::OnFieldPointerUp(Vector2 position) {
    if (_inputSource == InputSourceType::Field) {
        HandlePointerUp(position);
    }
}

void MiningInput::OnToolEndDrag(Vector2 position) {
    if (_inputSource == InputSourceType::DragTool) {
        HandlePointerUp(position);
    }
}

void MiningInput::HandlePointerMove(Vector2 position) {
    _pointerPosition = position;
    CheckCellUnderPointer();
}

void MiningInput::HandlePointerUp(Vector2 position) {
    if (_inputMode == InputModeType::None) {
        return;
    }
    _pointerPosition = position;
    // Aims at the release point first. If that is off the field or the grid, the origin becomes
    // empty and no tool is applied.
    CheckCellUnderPointer();
    if (_inputMode == InputModeType::ApplyTool && _toolOrigin) {
        Dependencies->ActionsUI->TryApplySelectedTool(_toolOrigin->X, _toolOrigin->Y);
    }
    _inputSource = InputSourceType::None;
    _inputMode = InputModeType::None;
    _mouseDownTime = 0.0f;
    // The mode is already None, so the second refresh inside SetToolOrigin cannot turn the preview
    // on again.
    SetToolOrigin(std::nullopt);
}

void MiningInput::CheckCellUnderPointer() {
    if (_inputMode == InputModeType::None) {
        return;
    }
    CheckCollectSelectedItem();
    CheckApplyToolSelected();
}

void MiningInput::CheckCollectSelectedItem() {
    if (_inputMode != InputModeType::CollectItems) {
        return;
    }
    // Runs on every move, scroll or layout change, so the same cell may be tried many times in one
    // gesture.
    if (const std::optional<Vector2Int> cell = FieldCellUnderPointer(_pointerPosition)) {
        Dependencies->ActionsUI->TryCollectItem(cell->X, cell->Y);
    }
}

void MiningInput::CheckApplyToolSelected() {
    if (_inputMode != InputModeType::ApplyTool) {
        return;
    }
    SetToolOrigin(FieldCellUnderPointer(_pointerPosition));
}

// Cells are square, so the width gives the side for both axes. Screen y grows upward while rows
// count from the top: in a grid of 6 by 8 at the origin, 600 wide, the point (250, 50) gives
// column 2 and row 7. Floor, unlike a plain cast, turns a point just left of the grid into column
// -1 rather than 0. The result is not clamped, so callers must check it.
Vector2Int MiningInput::ScreenPositionToCellIndex(Vector2 position) const {
    const Rect cells = Dependencies->ScreenRectsUI->CellsRect();
    const Vector2Int count = CellsUI::CellsCount();
    const float side = cells.Width / static_cast<float>(count.X);
    const int column = static_cast<int>(std::floor((position.X - cells.X) / side));
    const int row = (count.Y - 1) - static_cast<int>(std::floor((position.Y - cells.Y) / side));
    return {column, row};
}

bool MiningInput::IsOnField(Vector2 position) const {
    const Rect field = Dependencies->ScreenRectsUI->FieldRect();
    // The left and bottom edges belong to the field; the right and top edges do not.
    return field.X <= position.X && position.X < field.XMax() && field.Y <= position.Y && position.Y < field.YMax();
}

std::optional<Vector2Int> MiningInput::FieldCellUnderPointer(Vector2 position) const {
    if (!IsOnField(position)) {
        return std::nullopt;
    }
    const Vector2Int index = ScreenPositionToCellIndex(position);
    if (!Dependencies->CellsUI->IsCellExists(index)) {
        return std::nullopt;
    }
    const Handle<CellUI>& view =
        Dependencies->CellsUI->Cells()[static_cast<std::size_t>(index.Y)][static_cast<std::size_t>(index.X)];
    // The view knows its field cell; the grid index alone would be wrong once the field has
    // descended.
    return view->Position();
}

void MiningInput::SetToolOrigin(std::optional<Vector2Int> position) {
    // An unchanged cell keeps its affected cells, so small moves within it neither recompute them
    // nor make the preview flicker.
    if (position == _toolOrigin) {
        return;
    }
    // The old preview must be hidden while _affectedCells still holds the old cells; replacing
    // them first would leave those views selected.
    _isAffectedCellsDesiredVisible = false;
    RefreshAffectedCellsVisible();
    _toolOrigin = position;
    _affectedCells.reset();
    if (position) {
        _affectedCells = Dependencies->ActionsUI->GetSelectedToolAffectedCells(position->X, position->Y);
    }
    // Shows the new cells now if the hold is long enough; otherwise EachFrame does it later.
    _isAffectedCellsDesiredVisible = true;
    RefreshAffectedCellsVisible();
}

bool MiningInput::CanAffectedCellsBeVisible() const {
    return _inputMode == InputModeType::ApplyTool && _mouseDownTime >= ShowAffectedCellsTime();
}

void MiningInput::RefreshAffectedCellsVisible() {
    const bool visible = _isAffectedCellsDesiredVisible && CanAffectedCellsBeVisible();
    // Views are touched only when the visibility changes, so new cells need a hide and a show, as
    // in SetToolOrigin.
    if (visible == _isAffectedCellsVisible) {
        return;
    }
    _isAffectedCellsVisible = visible;
    if (!_affectedCells) {
        return;
    }
    for (const ToolAffectedCellInfo& cell : _affectedCells->Cells()) {
        // A tool may reach cells beyond the grid; they have no view and are skipped.
        if (const Handle<CellUI> view = Dependencies->LevelScrollerUI->GetCellUI(cell.Position)) {
            view->SetSelected(visible);
        }
    }
}

// Holds only until the tool origin next changes, as SetToolOrigin turns the wish back on.
void MiningInput::ShowAffectedCells(bool isVisible) {
    _isAffectedCellsDesiredVisible = isVisible;
    RefreshAffectedCellsVisible();
}

float MiningInput::ShowAffectedCellsTime() const {
    return MiningDependenciesUI::Config().Tools.ShowAffectedCellsTime;
}

}

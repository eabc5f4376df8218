#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "modes/mining/dig/ToolAffectedCells.h"

#include <cstdint>
#include <optional>

namespace game {

class InputProvider;
class MiningDependenciesUI;

/// Turns a touch on the field, or a tool icon dragged from the tool bar, into collecting items or applying a tool.
/// A touch that starts on a loose item collects every item the finger passes; any other touch, and every drag,
/// aims the selected tool at the cell under the pointer, previews the cells it would hit once held long enough,
/// and applies it where the pointer is released. One gesture runs at a time; the other source is ignored meanwhile.
class MiningInput final : public Component {
public:
    enum class InputSourceType { None = 0, Field = 1, DragTool = 2 };
    enum class InputModeType { None = 0, ApplyTool = 1, CollectItems = 2 };

    Handle<MiningDependenciesUI> Dependencies;
    Handle<InputProvider> FieldInputProvider;

    InputSourceType InputSource() const { return _inputSource; }
    InputModeType InputMode() const { return _inputMode; }
    const std::optional<Vector2Int>& ToolOrigin() const { return _toolOrigin; }
    float MouseDownTime() const { return _mouseDownTime; }
    const std::optional<ToolAffectedCells>& AffectedCells() const { return _affectedCells; }
    bool IsAffectedCellsDesiredVisible() const { return _isAffectedCellsDesiredVisible; }
    bool IsAffectedCellsVisible() const { return _isAffectedCellsVisible; }

    void OnFieldPointerDown(Vector2 position);
    void OnFieldPointerMove(Vector2 position);
    void OnFieldPointerUp(Vector2 position);
    void OnToolBeginDrag(Vector2 position);
    void OnToolDrag(Vector2 position);
    void OnToolEndDrag(Vector2 position);
    void HandlePointerMove(Vector2 position);
    void HandlePointerUp(Vector2 position);
    /// Collects or aims again at what lies under the pointer now, after a move, a scroll or a layout change.
    void CheckCellUnderPointer();
    /// The grid index (column, row from the top) under a screen point.
    Vector2Int ScreenPositionToCellIndex(Vector2 position) const;
    void ShowAffectedCells(bool isVisible);

private:
    InputSourceType _inputSource = InputSourceType::None;
    InputModeType _inputMode = InputModeType::None;
    Vector2 _pointerPosition;
    float _mouseDownTime = 0.0f;  ///< Seconds the running gesture has lasted.
    std::optional<Vector2Int> _toolOrigin;
    std::optional<ToolAffectedCells> _affectedCells;
    bool _isAffectedCellsDesiredVisible = false;
    bool _isAffectedCellsVisible = false;

    // Subscribes once the grid, the scaler and the rectangles stand.
    int ExecutionOrder() const override { return -60; }
    void WhenCreated() override;
    void EachFrame() override;
    /// The field cell shown by the view under the point, when the point is on the field and on the grid.
    std::optional<Vector2Int> FieldCellUnderPointer(Vector2 position) const;
    bool IsOnField(Vector2 position) const;
    void CheckCollectSelectedItem();
    void CheckApplyToolSelected();
    void SetToolOrigin(std::optional<Vector2Int> position);
    bool CanAffectedCellsBeVisible() const;
    void RefreshAffectedCellsVisible();
    float ShowAffectedCellsTime() const;
};

}

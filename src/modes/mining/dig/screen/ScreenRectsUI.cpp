/*
 * Measures two screen rectangles after each frame's updates and raises an event when either
 * differs from the previous measurement.
 */
#include "modes/mining/dig/screen/ScreenRectsUI.h"

#include "core/extensions/RectTransformExtensions.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace game {

DESCRIBE(ScreenRectsUI, Component) {
    FIELD(FieldContainer);
    FIELD(CellsContainer);
}

void ScreenRectsUI::WhenCreated() {
    _rootCanvas = RectTransformExtensions::GetRootCanvas(GetRectTransform());
    RecalculateRects();
    // RecalculateRects has just stored the unmeasured values as previous; overwriting them makes
    // both pairs equal at the start.
    _prevFieldRect = _fieldRect;
    _prevCellsRect = _cellsRect;
}

void ScreenRectsUI::EachLateFrame() {
    CheckRectsChanged();
}

void ScreenRectsUI::RecalculateRects() {
    // Each call moves the baseline, so a change picked up by a direct call is not reported by the
    // next CheckRectsChanged.
    _prevFieldRect = _fieldRect;
    _prevCellsRect = _cellsRect;
    _fieldRect = RectTransformExtensions::ToScreenSpace(*FieldContainer, _rootCanvas);
    _cellsRect = RectTransformExtensions::ToScreenSpace(*CellsContainer, _rootCanvas);
}

void ScreenRectsUI::CheckRectsChanged() {
    RecalculateRects();
    if (_fieldRect != _prevFieldRect || _cellsRect != _prevCellsRect) {
        OnRectsChanged.Raise();
    }
}

}

/*
 * Shows a long list with few cells by reusing those that scroll out of sight. A reload asks the
 * source for every length and stores a start and end per cell in _spans; after that,
 * ShowCellsInSight searches the spans for the range in view, recycles cells outside it and asks
 * the source only for indices that are new to it. The source in turn calls back into TakeCell,
 * which prefers an idle cell of the same template. A new source is loaded in AfterScrolling, or
 * earlier by a jump or a direct reload.
 */
#include "engine/ui/RecyclingList.h"

#include "engine/math/Math.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"

#include <algorithm>

namespace engine {

DESCRIBE(ListCell, Component) {}

DESCRIBE(RecyclingList, ScrollView) {
    FIELD(Padding);
    FIELD(Spacing);
}

namespace {

/// Hangs a rectangle on the top or the left edge of its parent, `start` away from it, and stretches it across.
RectTransform::Placement Strip(Axis axis, float start, float length, const Insets& padding = {}) {
    // The anchors stretch across, so the size across is relative to the parent: a padding total of
    // 30 makes the strip 30 narrower. Y points up, so the distance from the top is negated.
    if (axis == Axis::Vertical) {
        return {Vector2::Up, Vector2::One, Vector2::Up, {padding.Left, -start}, {-padding.Total().X, length}};
    }
    return {Vector2::Zero, Vector2::Up, Vector2::Up, {start, -padding.Top}, {length, -padding.Total().Y}};
}

/// The same rectangle around another pivot.
RectTransform::Placement WithPivot(RectTransform::Placement placement, Vector2 pivot) {
    // A cell at 100 with length 50 has its top at y -100; a pivot of 0.5 instead of 1 gives -100 -
    // 0.5 * 50 = -125, its middle.
    placement.AnchoredPosition += (pivot - placement.Pivot) * placement.SizeDelta;
    placement.Pivot = pivot;
    return placement;
}

}

void RecyclingList::SetSource(Handle<IListSource> source) {
    _source = source;
    _needsReload = true;
}

void RecyclingList::ReloadData(float normalizedPosition) {
    // Cleared first, so that a jump made by the source during the reload does not start another.
    _needsReload = false;
    PrepareContent();
    for (const Handle<ListCell>& cell : std::exchange(_active, {})) {
        Recycle(cell);
    }
    // An empty range makes ShowCellsInSight treat each index in view as new.
    _firstShown = 0;
    _endShown = 0;
    MeasureCells();
    SetScrollPosition(Math::Clamp01(normalizedPosition) * ScrollSize());
}

void RecyclingList::RefreshActiveCellViews() {
    // Iterates over a copy, because a cell may scroll or reload the list while it refreshes, which
    // changes _active.
    for (const Handle<ListCell>& cell : std::vector(_active)) {
        if (cell) {
            cell->RefreshCellView();
        }
    }
}

float RecyclingList::ScrollPosition() const {
    if (!Content) {
        return 0;
    }
    // Scrolling on moves the content up in a vertical list but left in a horizontal one, hence the
    // sign.
    return Vertical ? Content->AnchoredPosition().Y : -Content->AnchoredPosition().X;
}

void RecyclingList::SetScrollPosition(float position) {
    PrepareContent();
    StopMovement();
    const float clamped = Math::Clamp(position, 0.0f, ScrollSize());
    Content->SetAnchoredPosition(Vertical ? Vector2{0, clamped} : Vector2{-clamped, 0});
    ShowCellsInSight();
}

float RecyclingList::ScrollSize() const {
    Layout::RebuildAll();
    return Content ? std::max(0.0f, Along(Content->Size(), ListAxis()) - ViewLength()) : 0;
}

float RecyclingList::NormalizedScrollPosition() const {
    return Math::InverseLerp(0, ScrollSize(), ScrollPosition());
}

void RecyclingList::JumpToDataIndex(int dataIndex, float viewOffset, float cellOffset) {
    if (_needsReload) {
        ReloadData();
    }
    if (!_spans.empty()) {
        Layout::RebuildAll();
        const Span span = _spans[std::clamp(dataIndex, 0, NumberOfCells() - 1)];
        // With a cell from 200 to 300, a view of 400 and both offsets 0.5, the position is 250 -
        // 200 = 50, which centres the cell.
        SetScrollPosition(Math::LerpUnclamped(span.Start, span.End, cellOffset) - viewOffset * ViewLength());
    }
}

void RecyclingList::WhenCreated() {
    ScrollView::WhenCreated();
    PrepareContent();
}

void RecyclingList::AfterScrolling() {
    if (_needsReload) {
        ReloadData();
    }
    ShowCellsInSight();
}

float RecyclingList::ViewLength() const {
    return Along(ViewRect().Size(), ListAxis());
}

void RecyclingList::PrepareContent() {
    // The list scrolls along one axis only, whatever Horizontal was set to.
    Horizontal = !Vertical;
    if (!Content) {
        Content = SceneObject::Create("Content", ViewRect())->GetRectTransform();
        Content->SetPlacement(Strip(ListAxis(), 0, 0));
    }
}

void RecyclingList::MeasureCells() {
    Layout::RebuildAll();
    _spans.clear();
    const int count = _source ? _source->GetNumberOfCells() : 0;
    float end = Vertical ? Padding.Top : Padding.Left;
    for (int index = 0; index < count; ++index) {
        const float start = index > 0 ? end + Spacing : end;
        // With a top padding of 10, a spacing of 5 and lengths 50 and 30, the spans are 10 to 60
        // and 65 to 95. Negative lengths count as 0, since the searches in ShowCellsInSight need
        // ordered spans.
        end = start + std::max(0.0f, _source->GetCellViewSize(index));
        _spans.push_back({start, end});
    }
    Content->SetPlacement(Strip(ListAxis(), 0, end + (Vertical ? Padding.Bottom : Padding.Right)));
}

void RecyclingList::ShowCellsInSight() {
    const float top = ScrollPosition();
    // Finds the first cell that ends after the top edge and, below, the first that starts at or
    // after the bottom edge. A cell that merely touches an edge is out of sight.
    const auto firstSpan = std::ranges::upper_bound(_spans, top, {}, &Span::End);
    const auto endSpan = std::ranges::lower_bound(_spans, top + ViewLength(), {}, &Span::Start);
    const int first = static_cast<int>(firstSpan - _spans.begin());
    const int end = static_cast<int>(endSpan - _spans.begin());
    // Stored before the source is called, so that a nested pass compares with this range and the
    // loop below notices a change.
    const int firstBefore = std::exchange(_firstShown, first);
    const int endBefore = std::exchange(_endShown, end);
    if (first == firstBefore && end == endBefore) {
        return;
    }
    // Recycling comes before showing, so that cells which leave can serve the entries that arrive
    // in the same pass.
    for (const Handle<ListCell>& cell : std::exchange(_active, {})) {
        if (cell && cell->_shownIndex >= first && cell->_shownIndex < end) {
            _active.push_back(cell);
        } else {
            Recycle(cell);
        }
    }
    // The source may reload the list while it fills a cell, which ends this pass.
    for (int index = first; index < end && first == _firstShown && end == _endShown; ++index) {
        // From 3..8 to 5..10, ends excluded, only 8 and 9 are new; 5 to 7 keep their cells.
        if (index < firstBefore || index >= endBefore) {
            ShowCell(index);
        }
    }
}

void RecyclingList::ShowCell(int dataIndex) {
    // A copy, because the source may reload the list and rebuild _spans during the next call.
    const Span span = _spans[dataIndex];
    const Handle<ListCell> cell = _source ? _source->GetCellView(*this, dataIndex) : nullptr;
    if (!cell) {
        return;
    }
    cell->DataIndex = dataIndex;
    cell->_shownIndex = dataIndex;
    RectTransform& rect = cell->GetRectTransform();
    rect.SetPlacement(WithPivot(Strip(ListAxis(), span.Start, span.End - span.Start, Padding), rect.Pivot()));

    const auto later = std::ranges::find_if(
        _active, [&](const Handle<ListCell>& other) { return other && other->_shownIndex > dataIndex; });
    // Active cells come first among the siblings, in list order, so the place in _active is also
    // the sibling index.
    rect.SetSiblingIndex(static_cast<int>(later - _active.begin()));
    _active.insert(later, cell);
}

Handle<ListCell> RecyclingList::TakeCell(Handle<ListCell> cellTemplate) {
    const auto idle = std::ranges::find_if(
        _idle, [&](const Handle<ListCell>& cell) { return cell && cell->_template == cellTemplate; });
    Handle<ListCell> cell;
    if (idle != _idle.end()) {
        cell = *idle;
        _idle.erase(idle);
    } else {
        PrepareContent();
        cell = Instantiate(cellTemplate, Content);
        // Remembered so that the cell is later reused for this template only.
        cell->_template = cellTemplate;
    }
    cell->SetActive(true);
    return cell;
}

void RecyclingList::Recycle(Handle<ListCell> cell) {
    if (cell) {
        cell->SetActive(false);
        // Keeps idle cells behind the active ones, on which the sibling index in ShowCell relies.
        cell->GetTransform().SetAsLastSibling();
        _idle.push_back(cell);
    }
}

}

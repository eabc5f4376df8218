#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"

namespace engine {

class RecyclingList;

/// The view of one entry of a RecyclingList. It is reused for other entries as the list scrolls.
class ListCell : public Component {
public:
    int DataIndex = -1;

    /// Called by RecyclingList::RefreshActiveCellViews.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;

    Handle<ListCell> _template;
    int _shownIndex = -1;
};

/// What a RecyclingList shows.
class IListSource : public virtual Object {
public:
    virtual int GetNumberOfCells() = 0;
    /// The cell's length along the list.
    virtual float GetCellViewSize(int dataIndex) = 0;
    /// Takes a view from list.GetCellView and fills it. Empty leaves a gap.
    virtual Handle<ListCell> GetCellView(RecyclingList& list, int dataIndex) = 0;
};

/// A scroll view of any number of cells of mixed lengths, of which only those in sight exist. It runs from the top,
/// or from the left when it is not Vertical, and makes its Content by itself.
class RecyclingList final : public ScrollView {
public:
    Insets Padding;
    float Spacing = 0;

    /// The list loads by itself later in the frame, unless ReloadData comes first.
    void SetSource(Handle<IListSource> source);
    /// Asks the source for everything anew. 0 is the start of the list and 1 its end.
    void ReloadData(float normalizedPosition = 0);
    void RefreshActiveCellViews();
    /// The cells in sight, in order.
    const std::vector<Handle<ListCell>>& ActiveCells() const { return _active; }
    int NumberOfCells() const { return static_cast<int>(_spans.size()); }

    /// An idle view that was made from this template, or a new one.
    template <class T>
    Handle<T> GetCellView(const Handle<T>& cellTemplate) {
        return Cast<T>(TakeCell(cellTemplate));
    }

    /// Units from the start, up to ScrollSize.
    float ScrollPosition() const;
    void SetScrollPosition(float position);
    /// By how much the cells are longer than the view.
    float ScrollSize() const;
    float NormalizedScrollPosition() const;
    /// Brings the point at `cellOffset` of the cell to `viewOffset` of the view; 0 is the start and 1 the end.
    void JumpToDataIndex(int dataIndex, float viewOffset = 0, float cellOffset = 0);

    void CheckContent() const override {}

private:
    struct Span {
        float Start = 0;
        float End = 0;
    };

    void WhenCreated() override;
    void AfterScrolling() override;
    Axis ListAxis() const { return Vertical ? Axis::Vertical : Axis::Horizontal; }
    float ViewLength() const;
    void PrepareContent();
    void MeasureCells();
    void ShowCellsInSight();
    void ShowCell(int dataIndex);
    Handle<ListCell> TakeCell(Handle<ListCell> cellTemplate);
    void Recycle(Handle<ListCell> cell);

    Handle<IListSource> _source;
    bool _needsReload = false;
    std::vector<Span> _spans;
    std::vector<Handle<ListCell>> _active;
    std::vector<Handle<ListCell>> _idle;
    int _firstShown = 0;
    int _endShown = 0;
};

}

#pragma once

#include "engine/scene/SceneObject.h"

#include <span>

namespace game {

/// The half of ListViewWithReference that knows nothing of its types. A list view names it as its base in DESCRIBE.
class ListViewBase : public Component {
public:
    Handle<SceneObject> ItemReference;  ///< The view that is copied: a child of Container, hidden at creation.
    Handle<SceneObject> Container;
    std::vector<Handle<SceneObject>> IgnoredElements;  ///< Children of Container that a refill leaves alone.
    bool ReuseItems = false;      ///< Keeps the views from fill to fill instead of making new ones.
    bool DisableIfEmpty = false;  ///< Hides its own object when a fill leaves it without views.

    /// The views that it holds; with ReuseItems, the hidden spare ones too.
    int ItemsCount() const { return static_cast<int>(_currentItems.size()); }

protected:
    virtual void OnAwake() {}
    /// After each fill.
    virtual void OnRefresh() {}

    void BeginFill();
    /// Shows the view at that index, which is made when the index is ItemsCount.
    SceneObject& ShowItem(int index);
    void EndFill();

    std::vector<Handle<SceneObject>> _currentItems;

private:
    void WhenCreated() override;
    void DestroyOldItems();
};

/// Shows a list of data, each in a copy of a reference view that has the component TView.
template <class TView, class TData>
class ListViewWithReference : public ListViewBase {
public:
    void SetTo(std::span<const TData> list) {
        BeginFill();
        for (int index = 0; index < std::ssize(list); ++index) {
            SetItem(*ShowItem(index).template GetComponent<TView>(), list[index]);
        }
        EndFill();
    }

    /// Shows the list, with one more view at its end.
    Handle<TView> Add(const TData& data) {
        SetActive(true);
        const Handle<TView> view = ShowItem(ItemsCount()).template GetComponent<TView>();
        SetItem(*view, data);
        return view;
    }

    std::vector<Handle<TView>> Items() const {
        std::vector<Handle<TView>> views;
        for (const Handle<SceneObject>& item : _currentItems) {
            views.push_back(item->template GetComponent<TView>());
        }
        return views;
    }

protected:
    virtual void SetItem(TView& view, const TData& data) = 0;
};

}

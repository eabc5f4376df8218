/*
 * Fills a container with copies of one reference view. A fill runs BeginFill, then ShowItem for 0,
 * 1, 2 and so on, then EndFill; _currentItems holds the views by index through all three.
 * ReuseItems decides whether a fill starts from no views or from the hidden ones of the last fill.
 */
#include "presentation/lists/ListViewWithReference.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/SetAllActive.h"
#include "core/extensions/TransformExtensions.h"
#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(ListViewBase, Component) {
    FIELD(ItemReference);
    FIELD(Container);
    FIELD(IgnoredElements);
    FIELD(ReuseItems);
    FIELD(DisableIfEmpty);
}

void ListViewBase::BeginFill() {
    if (!ReuseItems) {
        _currentItems.clear();
        DestroyOldItems();
    } else if (_currentItems.empty()) {
        // The reference serves as view 0 here, so three entries need only two copies.
        _currentItems.push_back(ItemReference);
    } else {
        SetAllActive(_currentItems, false);
    }
    ItemReference->SetActive(false);
}

SceneObject& ListViewBase::ShowItem(int index) {
    // Indexes must come without gaps: with two views, 2 makes a third, while 3 makes at() throw.
    if (index == ItemsCount()) {
        _currentItems.push_back(Instantiate(ItemReference, Container->GetTransform()));
    }
    SceneObject& item = *_currentItems.at(index);
    item.SetActive(true);
    return item;
}

void ListViewBase::EndFill() {
    OnRefresh();
    if (!_currentItems.empty()) {
        return;
    }
    ItemReference->SetActive(false);
    if (DisableIfEmpty) {
        SetActive(false);
    }
}

void ListViewBase::WhenCreated() {
    // A list that was filled while inactive may be showing the reference as its first view.
    if (_currentItems.empty()) {
        ItemReference->SetActive(false);
    }
    OnAwake();
}

void ListViewBase::DestroyOldItems() {
    // True spares the child; ShowItem still has to copy the reference afterwards.
    TransformExtensions::DestroyAllChilds(Container->GetTransform(), [this](Transform& child) {
        const Handle<SceneObject> object = child.GetSceneObject();
        return object == ItemReference || CollectionExtensions::Contains(IgnoredElements, object);
    });
}

}

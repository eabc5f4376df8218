#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <vector>

namespace game {

/// A list of item views that grows by copying its first. T is a component. Items are hidden, never destroyed.
template <class T>
class ListUI {
public:
    std::vector<Handle<T>> Items;
    /// Sets an item up for its index and says whether it is shown.
    std::function<bool(T& item, int index)> InitAction;

    /// The item is an object of the scene; it becomes the first of the list.
    void Init(Handle<T> item, std::function<bool(T& item, int index)> initAction) {
        InitAction = std::move(initAction);
        Items.push_back(item);
    }

    /// Sets up that many items and hides the rest.
    void Refresh(int count) {
        std::erase_if(Items, [](const Handle<T>& item) { return !item; });
        for (int index = 0; index < count; ++index) {
            if (index >= std::ssize(Items)) {
                const Handle<T> first = Items.at(0);
                Items.push_back(Instantiate(first, first->GetTransform().Parent()));
            }
            const Handle<T> item = Items[index];
            item->SetActive(InitAction(*item, index));
        }
        for (int index = std::max(count, 0); index < std::ssize(Items); ++index) {
            Items[index]->SetActive(false);
        }
    }
};

}

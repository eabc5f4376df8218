#pragma once

#include "engine/scene/SceneObject.h"

namespace game {

/// The rows of a view, which grow by copies of the first. To show n of them, call Get(0) to Get(n - 1) and then
/// DisableStartsWith(n).
template <class T>
class BehavioursPoolList {
public:
    Handle<Transform> Parent;
    std::vector<Handle<T>> Behaviours;

    bool Inited() const { return !Behaviours.empty(); }

    /// Takes every T on or below the parent and deactivates it.
    void Init(Handle<Transform> parent) {
        Parent = parent;
        Behaviours = parent->GetComponentsInChildren<T>(Inactive::Include);
        DisableAll();
    }

    /// Activates the element. Throws for a negative index, or when there is no first element to copy.
    Handle<T> Get(int index) {
        while (std::ssize(Behaviours) <= index) {
            const Handle<T> copy = Instantiate(Behaviours.at(0), Parent);
            copy->SetActive(false);
            Behaviours.push_back(copy);
        }
        const Handle<T> element = Behaviours.at(index);
        element->SetActive(true);
        return element;
    }

    void DisableStartsWith(int startIndex) {
        for (int i = startIndex; i < std::ssize(Behaviours); ++i) {
            Behaviours.at(i)->SetActive(false);
        }
    }

    void DisableAll() { DisableStartsWith(0); }
};

}

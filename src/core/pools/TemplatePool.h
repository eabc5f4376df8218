#pragma once

#include "core/containers/RingQueue.h"
#include "core/pools/PoolUtils.h"

namespace game {

/// Recycles the instances of one template; T is a component class or SceneObject. It does not track what it hands out,
/// so return each instance once.
template <class T>
class TemplatePool {
public:
    Handle<T> Template;
    Handle<Transform> Parent;
    RingQueue<Handle<T>> Instances;  ///< The idle ones.

    TemplatePool() = default;
    explicit TemplatePool(Handle<T> original, Handle<Transform> parent = {}) : Template(original), Parent(parent) {}

    Handle<T> Get() {
        while (!Instances.IsEmpty()) {
            if (const Handle<T> instance = Instances.Dequeue()) {
                instance->SetActive(true);
                return instance;
            }
        }
        return Instantiate(Template, Parent);
    }

    void Return(Handle<T> instance) {
        if (instance) {
            Instances.Enqueue(instance);
            instance->SetActive(false);
        }
    }

    /// Destroys the idle instances.
    void Dispose() {
        std::vector<Handle<T>> idle;
        while (!Instances.IsEmpty()) {
            idle.push_back(Instances.Dequeue());
        }
        PoolUtils::DestroyObjects(idle);
    }
};

}

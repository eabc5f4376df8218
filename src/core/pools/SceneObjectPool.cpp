/*
 * Hands out instances per template and takes them back. Take looks first among the returned
 * instances, then among those made ahead, and instantiates only when both queues yield nothing.
 * _pool maps a template to its record, while _instances maps an instance to that record and to
 * whether it is handed out, which is how Return finds the right queue.
 */
#include "core/pools/SceneObjectPool.h"

#include "core/pools/IOffscreenPoolable.h"
#include "core/pools/PoolUtils.h"

namespace game {

Handle<Transform> SceneObjectPool::GetParent(const Data& data) const {
    return data.Parent ? data.Parent : DefaultParent;
}

void SceneObjectPool::Register(Handle<SceneItem> original, int count, Handle<Transform> parent) {
    if (!original) {
        return;
    }
    const Ref<Data> data = RecordFor(original);
    const Handle<IOffscreenPoolable> poolable = Cast<IOffscreenPoolable>(original);
    data->Parent = parent;
    // Must be set before the loop, since MakeIdle reads it to choose between parking and
    // deactivating.
    data->Offscreen = poolable && poolable->CanUseOffScreen();
    while (std::cmp_less(data->Objects.Count(), count)) {
        data->Objects.Enqueue(MakeIdle(original, data));
    }
}

void SceneObjectPool::Prepare(Handle<SceneItem> original, int count) {
    if (!original) {
        return;
    }
    const Ref<Data> data = RecordFor(original);
    const PoolUtils::MakingAhead ahead;
    // Both queues count: with 2 returned and 1 ready, a count of 5 makes 2 more.
    while (std::cmp_less(data->Objects.Count() + data->Ready.Count(), count)) {
        data->Ready.Enqueue(MakeIdle(original, data));
    }
}

Handle<SceneItem> SceneObjectPool::MakeIdle(Handle<SceneItem> original, const Ref<Data>& data) {
    Handle<SceneItem> instance;
    if (data->Offscreen) {
        instance = Instantiate(original, PoolUtils::OffscreenPosition, Quaternion::Identity, GetParent(*data));
    } else {
        instance = Instantiate(original, GetParent(*data));
        instance->SetActive(false);
    }
    Enrol(instance, data, false);
    return instance;
}

void SceneObjectPool::RegisterAllocatedInstance(Handle<SceneItem> original, Handle<SceneItem> instance) {
    Enrol(instance, RecordFor(original), true);
}

bool SceneObjectPool::Return(Handle<SceneItem> instance) {
    const auto found = _instances.find(instance);
    // The flag keeps an instance that is returned twice from entering the queue twice and later
    // being handed to two users.
    if (!instance || found == _instances.end() || !found->second.IsHandedOut) {
        return false;
    }
    found->second.IsHandedOut = false;
    Data& data = *found->second.Record;
    data.Objects.Enqueue(instance);
    if (data.Offscreen) {
        instance->GetTransform().SetPosition(PoolUtils::OffscreenPosition);
        Cast<IOffscreenPoolable>(instance)->OnReturnToOffscreen();
    } else {
        instance->SetActive(false);
    }
    return true;
}

void SceneObjectPool::DestroyObjects() {
    // Copying the handles first means that the destruction does not walk _instances itself.
    std::vector<Handle<SceneItem>> instances;
    for (const auto& [instance, membership] : _instances) {
        instances.push_back(instance);
    }
    PoolUtils::DestroyObjects(instances);
}

void SceneObjectPool::Dispose() {
    _pool.clear();
    _instances.clear();
}

Handle<Transform> SceneObjectPool::GetParentOfPlaced(const Data& data) const {
    return GetParent(data);
}

// Creates the record on first use, so a template that was not registered gets the plain way and
// DefaultParent.
Ref<SceneObjectPool::Data> SceneObjectPool::RecordFor(Handle<SceneItem> original) {
    Ref<Data>& data = _pool[original];
    if (!data) {
        data = New<Data>();
    }
    return data;
}

Handle<SceneItem> SceneObjectPool::Take(Handle<SceneItem> original, const std::optional<Vector3>& position) {
    const Ref<Data> data = RecordFor(original);
    Handle<SceneItem> instance = TakeIdle(*data);
    if (!instance) {
        instance = TakeReady(*data);
    }
    if (!instance) {
        instance = position ? Instantiate(original, *position, Quaternion::Identity, GetParentOfPlaced(*data))
                            : Instantiate(original, GetParent(*data));
        Enrol(instance, data, true);
        return instance;
    }
    // Placed before it is activated or reset, so that it wakes at its new position. Without a
    // position, a parked instance stays offscreen unless its OnPoolReset moves it.
    if (position) {
        instance->GetTransform().SetPosition(*position);
    }
    if (data->Offscreen) {
        Cast<IOffscreenPoolable>(instance)->OnPoolReset();
    } else {
        instance->SetActive(true);
    }
    _instances[instance] = {data, true};
    return instance;
}

Handle<SceneItem> SceneObjectPool::TakeIdle(Data& data) {
    return TakeLiving(data, data.Objects);
}

Handle<SceneItem> SceneObjectPool::TakeReady(Data& data) {
    const Handle<SceneItem> instance = TakeLiving(data, data.Ready);
    if (instance) {
        PoolUtils::ActAsMadeNow(*instance);
    }
    return instance;
}

/// Skips the instances that were destroyed while they waited.
Handle<SceneItem> SceneObjectPool::TakeLiving(Data& data, RingQueue<Handle<SceneItem>>& queue) {
    while (!queue.IsEmpty()) {
        const Handle<SceneItem> instance = queue.Dequeue();
        if (instance) {
            return instance;
        }
        // A destroyed instance also leaves the bookkeeping, so that InstanceCount does not keep
        // growing as replacements are made.
        _instances.erase(instance);
        --data.InstanceCount;
    }
    return {};
}

void SceneObjectPool::Enrol(Handle<SceneItem> instance, const Ref<Data>& data, bool isHandedOut) {
    _instances[instance] = {data, isHandedOut};
    // Reserves room in Objects for all counted instances, even those in Ready or in use, since
    // each may come back through Return.
    data->Objects.Reserve(++data->InstanceCount);
}

// Take asks this just for a new, placed instance; others still go under GetParent.
Handle<Transform> PlainSceneObjectPool::GetParentOfPlaced(const Data&) const {
    return {};
}

}

#pragma once

#include "core/containers/RingQueue.h"
#include "engine/scene/SceneObject.h"

#include <optional>
#include <unordered_map>

namespace game {

/// Recycles the instances of any number of templates. A template is given by one of its components, or by its object,
/// and an instance is handed out and taken back in that same form. Get and Return allocate nothing once an instance
/// exists. To tear a pool down, call DestroyObjects and then Dispose.
class SceneObjectPool : public virtual Object {
public:
    /// What the pool knows of one template.
    struct Data final : virtual Object {
        RingQueue<Handle<SceneItem>> Objects;  ///< The idle instances that came back.
        RingQueue<Handle<SceneItem>> Ready;    ///< Made ahead by Prepare and never handed out.
        Handle<Transform> Parent;
        bool Offscreen = false;  ///< Idle instances are parked instead of deactivated; see IOffscreenPoolable.
        std::size_t InstanceCount = 0;
    };

    /// The requested type, or else that of the template.
    template <class Requested, class T>
    using Result = std::conditional_t<std::is_void_v<Requested>, T, Requested>;

    /// The parent of new instances of a template that was registered with none.
    Handle<Transform> DefaultParent;

    void SetDefaultParent(Handle<Transform> parent) { DefaultParent = parent; }
    Handle<Transform> GetParent(const Data& data) const;

    /// Tops the template's idle instances up to count. Does nothing for a missing template.
    void Register(Handle<SceneItem> original, int count, Handle<Transform> parent = {});
    /// Tops the template's idle instances up to count, made ahead as Get would make them: the template keeps how it
    /// was registered, or the plain way. Get hands them out only when none has come back, as if it made them then.
    /// Does nothing for a missing template.
    void Prepare(Handle<SceneItem> original, int count);
    /// Counts an instance that was made elsewhere as handed out by this pool.
    void RegisterAllocatedInstance(Handle<SceneItem> original, Handle<SceneItem> instance);

    /// The idle instance that came back longest ago, or else one made ahead, placed first and then activated or reset;
    /// or else a new one. The template need not be
    /// registered. Empty when the instance is not of the requested type.
    template <class Requested = void, class T>
    Handle<Result<Requested, T>> Get(const Handle<T>& original, std::optional<Vector3> position = {}) {
        return Cast<Result<Requested, T>>(Take(Cast<SceneItem>(original), position));
    }

    /// False for an instance that is gone, already back, or not from this pool.
    bool Return(Handle<SceneItem> instance);

    /// Destroys the idle and the handed-out instances.
    void DestroyObjects();
    /// Forgets everything without destroying it.
    void Dispose();

protected:
    /// The parent of a new instance that is asked for at a position.
    virtual Handle<Transform> GetParentOfPlaced(const Data& data) const;

private:
    /// Stays while its instance is idle, so that handing that out again allocates nothing.
    struct Membership {
        Ref<Data> Record;
        bool IsHandedOut = false;
    };

    Ref<Data> RecordFor(Handle<SceneItem> original);
    Handle<SceneItem> Take(Handle<SceneItem> original, const std::optional<Vector3>& position);
    Handle<SceneItem> TakeIdle(Data& data);
    Handle<SceneItem> TakeReady(Data& data);
    Handle<SceneItem> TakeLiving(Data& data, RingQueue<Handle<SceneItem>>& queue);
    Handle<SceneItem> MakeIdle(Handle<SceneItem> original, const Ref<Data>& data);
    void Enrol(Handle<SceneItem> instance, const Ref<Data>& data, bool isHandedOut);

    std::unordered_map<Handle<SceneItem>, Ref<Data>> _pool;
    std::unordered_map<Handle<SceneItem>, Membership> _instances;
};

/// The pool of plain scene objects: a new instance that is asked for at a position is made at the top of the scene.
class PlainSceneObjectPool final : public SceneObjectPool {
protected:
    Handle<Transform> GetParentOfPlaced(const Data& data) const override;
};

}

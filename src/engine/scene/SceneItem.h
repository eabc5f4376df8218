#pragma once

#include "engine/reflect/TypeInfo.h"

#include <vector>

namespace engine {

class Component;
class RectTransform;
class SceneObject;
class Transform;

/// Whether a search also looks at inactive objects.
enum class Inactive { Skip, Include };

/// What scene objects and components have in common: a place in the hierarchy, and the searches from there.
/// T is a component class or an interface. The scene owns its items: refer to them by Handle.
class SceneItem : public virtual Object {
public:
    SceneItem() = default;
    SceneItem(const SceneItem&) = delete;
    SceneItem& operator=(const SceneItem&) = delete;

    /// Not legal in a constructor; use WhenCreated.
    SceneObject& GetSceneObject() const { return *_sceneObject; }
    Transform& GetTransform() const { return *_transform; }
    /// Throws when the object has a plain transform.
    RectTransform& GetRectTransform() const;

    /// Sets the scene object's own active flag.
    void SetActive(bool active);

    template <class T>
    Handle<T> GetComponent() const {
        return static_cast<T*>(FindFirst(Reach::Self, Inactive::Include, &CastTo<T>));
    }

    /// On this object or below it, in hierarchy order. This object itself is searched even when it is inactive.
    template <class T>
    Handle<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FindFirst(Reach::Children, inactive, &CastTo<T>));
    }

    /// On this object or the nearest above it, active or not.
    template <class T>
    Handle<T> GetComponentInParent() const {
        return static_cast<T*>(FindFirst(Reach::Parents, Inactive::Include, &CastTo<T>));
    }

    template <class T>
    std::vector<Handle<T>> GetComponents() const {
        return FindEvery<T>(Reach::Self, Inactive::Include);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return FindEvery<T>(Reach::Children, inactive);
    }

    /// The same into a list that the caller keeps, so that a search repeated often reuses its room. Clears it first.
    template <class T>
    void GetComponentsInChildren(std::vector<Handle<T>>& list, Inactive inactive) const {
        list.clear();
        FindEvery<T>(Reach::Children, inactive, list);
    }

    template <class T>
    std::vector<Handle<T>> GetComponentsInParent() const {
        return FindEvery<T>(Reach::Parents, Inactive::Include);
    }

    /// On an active object, WhenCreated and WhenEnabled run before this returns.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        const Ref<T> component = New<T>(std::forward<Args>(args)...);
        AddComponent(*component);
        return component;
    }

    /// Adds a component that was made by New and filled in beforehand.
    void AddComponent(Component& component);

private:
    friend class SceneObject;

    enum class Reach { Self, Children, Parents };
    using Caster = void* (*)(Object*);
    /// Returns true to end the search.
    using Visitor = bool (*)(void* found, void* context);

    template <class T>
    static void* CastTo(Object* object) {
        return Cast<T>(object);
    }

    template <class T>
    std::vector<Handle<T>> FindEvery(Reach reach, Inactive inactive) const {
        std::vector<Handle<T>> list;
        FindEvery<T>(reach, inactive, list);
        return list;
    }

    template <class T>
    void FindEvery(Reach reach, Inactive inactive, std::vector<Handle<T>>& list) const {
        const Visitor append = [](void* found, void* context) {
            static_cast<std::vector<Handle<T>>*>(context)->push_back(static_cast<T*>(found));
            return false;
        };
        Search(reach, inactive, &CastTo<T>, append, &list);
    }

    void* FindFirst(Reach reach, Inactive inactive, Caster cast) const;
    bool Search(Reach reach, Inactive inactive, Caster cast, Visitor visit, void* context) const;

    SceneObject* _sceneObject = nullptr;
    Transform* _transform = nullptr;
};

/// Destroys a scene object with all below it, or one component, later in this frame and before it is drawn, or after
/// a delay of scaled time. Harmless for what is already gone or doomed. WhenDisabled and WhenDestroyed run on all the
/// components concerned while every one of them can still be reached.
void Destroy(Handle<SceneItem> item, float delay = 0.0f);
void DestroyImmediate(Handle<SceneItem> item);

}

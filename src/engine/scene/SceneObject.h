#pragma once

#include "engine/scene/Transform.h"

#include <string>

namespace engine {

class Cloner;

/// A named node of the scene: a transform and any number of components.
class SceneObject final : public SceneItem {
public:
    /// Makes an active object at the origin of its parent. Under a RectTransform it gets one too.
    static Handle<SceneObject> Create(std::string name, Handle<Transform> parent = {});

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down to this object, joined by slashes.
    std::string Path() const;
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether it and all above it are active. Never true in a template.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    /// Runs the callbacks of the components concerned before it returns.
    void SetActive(bool active);

    /// Whether it is, or is part of, a template, which only serves to be instantiated.
    bool IsTemplate() const;
    /// Lets a root object, and all below it, survive scene loads.
    void KeepAcrossLoads() { _keptAcrossLoads = true; }

    /// Without the transform, in the order of adding. Valid until one is added or destroyed.
    const std::vector<Ref<Component>>& Components() const { return _components; }
    /// Gives the object a RectTransform if it has none. Handles to the plain transform are lost.
    RectTransform& UseRectTransform();

    /// Calls the described method of that name on each component that has one. Returns false when none has.
    bool CallMethod(std::string_view name);
    bool CallMethod(std::string_view name, const Json& argument);

    /// How Instantiate places a copy. What is not given is as in the original, locally.
    struct Placement {
        Handle<Transform> Parent;
        const Vector3* Position = nullptr;
        const Quaternion* Rotation = nullptr;
    };

    /// Copies the item's object and gives the copy of the item; see Instantiate.
    static Object* Copy(const SceneItem* original, const Placement& placement);

private:
    DESCRIBED;
    friend class Component;
    friend class Lifecycle;
    friend class RectTransform;
    friend class SceneIndex;
    friend class SceneItem;
    friend class TemplateBuilder;
    friend class Transform;

    static SceneObject& CreateDormant(std::string name, Transform* parent, bool withRect);
    SceneObject& CopyStructure(Transform* parent, Cloner& cloner) const;
    void CopyFields(Cloner& cloner) const;
    void Attach(Component& component);
    void Detach(Component& component);
    void SetTransform(const Ref<Transform>& transform);
    void Tell(void (Component::*callback)());
    void TellParent();
    void Dismantle();

    std::string _name;
    std::string _tag;
    Ref<Transform> _ownTransform;
    std::vector<Ref<Component>> _components;
    Ref<SceneObject> _self;  ///< The scene's ownership, given up when the object is destroyed.
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _dormant = false;  ///< Still being put together: it stays inactive whatever its flag says.
    bool _templateRoot = false;
    bool _keptAcrossLoads = false;
    bool _dying = false;
};

/// Copies a template or a live object, given by itself or by one of its components, with all below it. Described
/// fields are copied, and references within the original lead to the copies. The copy has the same name. If it is
/// active, WhenCreated and WhenEnabled have run on return. Throws when the original is gone.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, Handle<Transform> parent = {}) {
    return Cast<T>(SceneObject::Copy(Cast<SceneItem>(original.Get()), {parent}));
}

/// The same, at a position and with a rotation in the world.
template <class T>
Handle<T> Instantiate(const Handle<T>& original, Vector3 position, Quaternion rotation, Handle<Transform> parent = {}) {
    return Cast<T>(SceneObject::Copy(Cast<SceneItem>(original.Get()), {parent, &position, &rotation}));
}

}

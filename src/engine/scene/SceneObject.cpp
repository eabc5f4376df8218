#include "engine/scene/SceneObject.h"

#include "engine/object/TracedError.h"
#include "engine/reflect/Cloner.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Reflection.h"
#include "engine/scene/ComponentGuard.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneIndex.h"

namespace engine {

DESCRIBE(SceneObject) {
    METHOD(SetActive);
}

Handle<SceneObject> SceneObject::Create(std::string name, Handle<Transform> parent) {
    SceneObject& object = CreateDormant(std::move(name), parent.Get(), Is<RectTransform>(parent));
    Lifecycle::Wake(std::array{&object});
    return object;
}

std::string SceneObject::Path() const {
    const Handle<Transform> parent = GetTransform().Parent();
    return parent ? parent->GetSceneObject().Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer >= Layers::Count) {
        Throw("There is no layer " + std::to_string(layer));
    }
    if (std::exchange(_layer, layer) != layer) {
        Tell(&Component::WhenLayerChanged);
    }
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        Lifecycle::RefreshActivity(*this);
        TellParent();
    }
}

bool SceneObject::IsTemplate() const {
    return GetTransform().Root().GetSceneObject()._templateRoot;
}

RectTransform& SceneObject::UseRectTransform() {
    if (!Is<RectTransform>(_ownTransform)) {
        const Ref<Transform> old = _ownTransform;
        SetTransform(New<RectTransform>());
        _ownTransform->TakePlaceOf(*old);
    }
    return GetRectTransform();
}

bool SceneObject::CallMethod(std::string_view name) {
    return CallMethod(name, Json());
}

bool SceneObject::CallMethod(std::string_view name, const Json& argument) {
    bool called = false;
    for (size_t index = 0; index < _components.size(); ++index) {
        called |= engine::CallMethod(*_components[index], name, argument);
    }
    return called;
}

Object* SceneObject::Copy(const SceneItem* original, const Placement& placement) {
    if (!original) {
        Throw("Cannot instantiate: the template is missing");
    }
    const SceneObject& source = original->GetSceneObject();
    Cloner cloner;
    try {
        source.CopyStructure(nullptr, cloner);
        source.CopyFields(cloner);
    } catch (const std::exception& exception) {
        DestroyImmediate(Cast<SceneObject>(cloner.CopyOf(&source)));
        const std::string message = "Cannot instantiate " + source.Path() + ": " + exception.what();
        throw TracedError(message, TracedError::OriginOf(exception));
    }

    SceneObject& copy = *Cast<SceneObject>(cloner.CopyOf(&source));
    Transform& transform = copy.GetTransform();
    if (placement.Parent) {
        transform.Unlink();
        transform.Link(placement.Parent.Get());
        transform.WhenParentRectChanged();
    }
    if (placement.Position) {
        transform.SetPosition(*placement.Position);
        transform.SetRotation(*placement.Rotation);
    }
    Lifecycle::Wake(std::array{&copy});
    return cloner.CopyOf(original);
}

SceneObject& SceneObject::CreateDormant(std::string name, Transform* parent, bool withRect) {
    const Ref<SceneObject> object = New<SceneObject>();
    object->_self = object;
    object->_sceneObject = object.Get();
    object->_name = std::move(name);
    object->_dormant = true;
    object->SetTransform(withRect ? Ref<Transform>(New<RectTransform>()) : New<Transform>());
    object->_ownTransform->Link(parent);
    object->_ownTransform->WhenParentRectChanged();
    return *object;
}

/// All the objects and components come first, so that every reference finds its copy when the fields follow.
SceneObject& SceneObject::CopyStructure(Transform* parent, Cloner& cloner) const {
    SceneObject& copy = CreateDormant(_name, parent, Is<RectTransform>(_ownTransform));
    copy._dormant = parent == nullptr;
    copy._tag = _tag;
    copy._layer = _layer;
    copy._activeSelf = _activeSelf;
    copy._ownTransform->CopyPlacement(*_ownTransform);
    cloner.Enter(*this, copy);
    cloner.Enter(*_ownTransform, *copy._ownTransform);

    for (const Ref<Component>& component : _components) {
        const Ref<Component> twin = Cast<Component>(cloner.CreateLike(*component));
        twin->_enabled = component->_enabled;
        twin->_unusedTicks = component->_unusedTicks;
        copy.Attach(*twin);
    }
    for (const Transform* child : _ownTransform->Children()) {
        child->GetSceneObject().CopyStructure(copy._ownTransform.Get(), cloner);
    }
    return copy;
}

void SceneObject::CopyFields(Cloner& cloner) const {
    for (const Ref<Component>& component : _components) {
        cloner.CopyRecord(RecordOf(*cloner.CopyOf(component.Get())), RecordOf(*component), TypeInfo::Of(*component));
    }
    for (const Transform* child : _ownTransform->Children()) {
        child->GetSceneObject().CopyFields(cloner);
    }
}

void SceneObject::Attach(Component& component) {
    if (IsDestroyed() || component._sceneObject || Is<Transform>(component)) {
        Throw("A " + TypeInfo::Of(component).Name() + " cannot be added to " + Path());
    }
    component._sceneObject = this;
    component._transform = _transform;
    component._keptObject = this;
    _components.emplace_back(component);
    SceneIndex::Add(component);
    Tell(&Component::WhenComponentsChanged);
}

void SceneObject::Detach(Component& component) {
    if (component.IsDestroyed()) {
        return;
    }
    SceneIndex::Remove(component);
    _components.erase(std::ranges::find(_components, &component, &Ref<Component>::Get));
    component.MarkDestroyed();
    Tell(&Component::WhenComponentsChanged);
}

void SceneObject::SetTransform(const Ref<Transform>& transform) {
    _ownTransform = transform;
    _transform = transform.Get();
    transform->_sceneObject = this;
    transform->_transform = _transform;
    for (const Ref<Component>& component : _components) {
        component->_transform = _transform;
    }
}

void SceneObject::Tell(void (Component::*callback)()) {
    for (size_t index = 0; index < _components.size(); ++index) {
        Component& component = *_components[index];
        if (component._running) {
            GuardComponent(component, [&] { (component.*callback)(); });
        }
    }
}

void SceneObject::TellParent() {
    if (const Transform* parent = _ownTransform->_parent) {
        parent->GetSceneObject().Tell(&Component::WhenChildrenChanged);
    }
}

/// Takes the object out of the scene, once all its callbacks have run.
void SceneObject::Dismantle() {
    if (IsDestroyed()) {
        return;
    }
    _dying = true;
    while (!_ownTransform->_children.empty()) {
        _ownTransform->_children.back()->GetSceneObject().Dismantle();
    }
    while (!_components.empty()) {
        Detach(*_components.back());
    }
    const Transform* parent = _ownTransform->_parent;
    _ownTransform->Unlink();
    _ownTransform->MarkDestroyed();
    MarkDestroyed();
    _self = nullptr;
    if (parent) {
        parent->GetSceneObject().Tell(&Component::WhenChildrenChanged);
    }
}

}

#include "engine/scene/SceneItem.h"

#include "engine/object/Error.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/RectTransform.h"

namespace engine {

RectTransform& SceneItem::GetRectTransform() const {
    RectTransform* rect = Cast<RectTransform>(_transform);
    if (!rect) {
        Throw(_sceneObject->Path() + " is not a UI element: it has no RectTransform");
    }
    return *rect;
}

void SceneItem::SetActive(bool active) {
    _sceneObject->SetActive(active);
}

void SceneItem::AddComponent(Component& component) {
    _sceneObject->Attach(component);
    Lifecycle::Refresh(component);
}

void* SceneItem::FindFirst(Reach reach, Inactive inactive, Caster cast) const {
    void* first = nullptr;
    const Visitor take = [](void* found, void* context) {
        *static_cast<void**>(context) = found;
        return true;
    };
    Search(reach, inactive, cast, take, static_cast<void*>(&first));
    return first;
}

bool SceneItem::Search(Reach reach, Inactive inactive, Caster cast, Visitor visit, void* context) const {
    const auto offer = [&](Component* component) {
        void* found = cast(component);
        return found && visit(found, context);
    };
    if (offer(_transform)) {
        return true;
    }
    for (const Ref<Component>& component : _sceneObject->Components()) {
        if (offer(component.Get())) {
            return true;
        }
    }
    if (reach == Reach::Parents) {
        const Handle<Transform> parent = _transform->Parent();
        return parent && parent->Search(reach, inactive, cast, visit, context);
    }
    if (reach == Reach::Children) {
        for (const Transform* child : _transform->Children()) {
            const bool isSearched = inactive == Inactive::Include || child->GetSceneObject().IsActiveSelf();
            if (isSearched && child->Search(reach, inactive, cast, visit, context)) {
                return true;
            }
        }
    }
    return false;
}

void Destroy(Handle<SceneItem> item, float delay) {
    if (item) {
        Lifecycle::DestroyLater(item, delay);
    }
}

void DestroyImmediate(Handle<SceneItem> item) {
    if (item) {
        Lifecycle::DestroyNow(*item);
    }
}

}

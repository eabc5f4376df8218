#include "presentation/widgets/InputLockOverlay.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace game {

DESCRIBE(InputLockOverlay, RaycastTarget) {}

Handle<InputLockOverlay> InputLockOverlay::Create(Handle<RectTransform> parent, Callback onTap) {
    const Handle<SceneObject> object = SceneObject::Create("InputLockOverlay", parent);
    object->SetLayer(parent->GetSceneObject().Layer());
    object->GetRectTransform().SetAnchors(Vector2::Zero, Vector2::One);
    object->GetRectTransform().SetOffsets(Vector2::Zero, Vector2::Zero);
    const auto overlay = object->AddComponent<InputLockOverlay>();
    overlay->OnTap = std::move(onTap);
    object->SetActive(false);
    return overlay;
}

void InputLockOverlay::SetLocked(bool locked) {
    if (locked) {
        GetTransform().SetAsLastSibling();
    }
    SetActive(locked);
}

void InputLockOverlay::OnPointerClick(PointerEvent&) {
    if (OnTap) {
        OnTap();
    }
}

}

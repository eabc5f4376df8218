/*
 * Keeps whether a control is held down and may be used, and shows both as a tint on its graphic.
 * Changes to the flag, the press, the canvas groups or the parent end in the virtual ShowState, so
 * a subclass that overrides it refreshes its own parts at the same moments. The selection itself
 * is kept by the EventSystem, and a control that stops being usable gives it up through Deselect.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/Describe.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace engine {

DESCRIBE(Selectable, Component) {
    FIELD(TargetGraphic).Optional();
    FIELD(_interactable);
}

namespace {

constexpr Color PressedTint = Color::FromBytes(200, 200, 200);
constexpr Color DisabledTint = Color::FromBytes(200, 200, 200, 128);

}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable) {
        Deselect();
    }
    ShowState();
}

bool Selectable::IsInteractable() const {
    return _interactable && CanvasGroup::AllowsInteraction(*this);
}

void Selectable::Select() {
    EventSystem::SetSelected(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEvent& event) {
    if (event.Button != PointerButton::Left) {
        return;
    }
    // Recorded even while the control is not interactable, so one that becomes usable during the
    // press then counts as pressed.
    _isPointerDown = true;
    if (IsInteractable()) {
        Select();
    }
    ShowState();
}

void Selectable::OnPointerUp(PointerEvent&) {
    _isPointerDown = false;
    ShowState();
}

void Selectable::WhenCanvasGroupChanged() {
    if (!IsInteractable()) {
        Deselect();
    }
    ShowState();
}

void Selectable::WhenFieldsChanged() {
    ShowState();
}

void Selectable::ShowState() {
    if (TargetGraphic) {
        const Color tint = _isPointerDown ? PressedTint : Color::White;
        TargetGraphic->SetTint(IsInteractable() ? tint : DisabledTint);
    }
}

void Selectable::WhenEnabled() {
    ShowState();
}

void Selectable::WhenDisabled() {
    _isPointerDown = false;
    Deselect();
}

void Selectable::WhenParentChanged() {
    ShowState();
}

void Selectable::Deselect() {
    // Another object may hold the selection by now, and it must keep it.
    if (EventSystem::Selected() == &GetSceneObject()) {
        EventSystem::SetSelected(nullptr);
    }
}

}

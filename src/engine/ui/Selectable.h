#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Graphic;

/// The base of the engine's controls: it can be pressed, selected and disabled, and tints a graphic to show it.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler, public ICanvasGroupListener {
public:
    Handle<Graphic> TargetGraphic;  ///< Optional.

    /// Its own flag.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    /// Its own flag and the canvas groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _isPointerDown && IsInteractable(); }
    /// Makes its object the event system's selected one.
    void Select();

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void WhenCanvasGroupChanged() override;
    void WhenFieldsChanged() override;

protected:
    /// Brings the look in line with the state. An override calls it, as it does the callbacks below.
    virtual void ShowState();
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;

private:
    DESCRIBED;

    void Deselect();

    bool _interactable = true;
    bool _isPointerDown = false;
};

}

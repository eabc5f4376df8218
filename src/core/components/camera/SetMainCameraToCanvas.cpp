/*
 * Binds the canvas to the main camera on creation, then again on each scene load for as long as
 * the component is enabled.
 */
#include "core/components/camera/SetMainCameraToCanvas.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Canvas.h"

namespace game {

DESCRIBE(SetMainCameraToCanvas, Component) {}

void SetMainCameraToCanvas::SetCamera() {
    _canvas->SetCamera(Camera::Main());
}

void SetMainCameraToCanvas::WhenCreated() {
    _canvas = GetComponent<Canvas>();
    SetCamera();
}

void SetMainCameraToCanvas::WhenEnabled() {
    // Enabling only subscribes; a camera change missed while disabled is picked up at the next
    // load.
    Scenes::OnLoaded().Add(this, &SetMainCameraToCanvas::SetCamera);
}

void SetMainCameraToCanvas::WhenDisabled() {
    Scenes::OnLoaded().Remove(this, &SetMainCameraToCanvas::SetCamera);
}

}

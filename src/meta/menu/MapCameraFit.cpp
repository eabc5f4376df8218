#include "meta/menu/MapCameraFit.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/ui/CanvasSpace.h"

#include <algorithm>

namespace game {

DESCRIBE(MapCameraFit, Component) {
    FIELD(WorldCenter);
    FIELD(WorldSize);
    FIELD(Camera).Optional();
}

/// The camera sees the whole screen, so its centre goes where the map's centre must be seen from the rectangle's.
void MapCameraFit::Fit() {
    const std::optional<Rect> rect = CanvasSpace::ScreenRect(*this);
    if (!Camera || !rect || rect->Width <= 0.0f || rect->Height <= 0.0f) {
        return;
    }
    const float unitsPerPixel = std::max(WorldSize.X / rect->Width, WorldSize.Y / rect->Height);
    Camera->OrthographicSize = Screen::Size().Y * unitsPerPixel * 0.5f;
    const Vector2 offset = (rect->Center() - Screen::Size() * 0.5f) * unitsPerPixel;
    Transform& camera = Camera->GetTransform();
    const Vector3 position = camera.Position();
    camera.SetPosition({WorldCenter.X - offset.X, WorldCenter.Y - offset.Y, position.Z});
}

void MapCameraFit::WhenStarted() {
    if (!Camera) {
        Camera = engine::Camera::Main();
    }
    Fit();
}

/// After the layout of the frame before, which a change of the window's size may still have been settling.
void MapCameraFit::EachLateFrame() {
    Fit();
}

}

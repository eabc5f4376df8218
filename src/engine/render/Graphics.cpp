#include "engine/render/Graphics.h"

#include "engine/camera/Camera.h"
#include "engine/object/Error.h"
#include "engine/object/Statics.h"
#include "engine/render/Atlas.h"
#include "engine/render/DrawableSet.h"
#include "engine/render/GlDevice.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/scene/Time.h"

#include <memory>

namespace engine::Graphics {

namespace {

/// Overlay coordinates are pixels, and so is their depth.
constexpr float OverlayDepth = 100000.0f;

/// Belongs to the window, and so outlasts a restart.
std::unique_ptr<GlDevice> device;
DrawList frame;

void Paint(const DrawPass& pass, const Camera* camera) {
    Painter painter(frame, pass, camera);
    DrawableSet::TopLevel().DrawTopLevel(painter);
    painter.Finish();
}

DrawPass PassOf(const Camera& camera) {
    return {.Target = camera.TargetTexture ? camera.TargetTexture->Id() : 0,
            .TargetSize = Vector2Int::Round(camera.TargetSize()),
            .Viewport = camera.PixelRect(),
            .Background = camera.ClearsBackground ? std::optional(camera.Background) : std::nullopt,
            .View = camera.WorldToCameraMatrix(),
            .Projection = camera.ProjectionMatrix(),
            .Light = GlobalLight::Current()};
}

DrawPass OverlayPass() {
    const Vector2 size = Screen::Size();
    return {.TargetSize = Vector2Int::Round(size),
            .Viewport = {0.0f, 0.0f, size.X, size.Y},
            .Projection = Matrix4::Ortho(0.0f, size.X, 0.0f, size.Y, -OverlayDepth, OverlayDepth)};
}

void BeginFrame() {
    static const ShaderProperty time("_Time");
    ShaderGlobals::SetFloat(time, Time::UnscaledNow());
    Atlas::Trim();
    DrawableSet::PlaceAll();
    frame.Vertices.clear();
    frame.Indices.clear();
    frame.Batches.clear();
    frame.Passes.clear();
}

}

ON_RESET {
    Atlas::Clear();
}

void Initialize() {
    device = std::make_unique<GlDevice>();
    Atlas::SetKeepsPixels(true);
}

void Shutdown() {
    device.reset();
    Atlas::SetKeepsPixels(false);
}

bool HasDevice() {
    return device != nullptr;
}

const DrawList& BuildFrame() {
    BeginFrame();
    // By index, because a drawable that asks for the cameras has the list sorted again.
    for (size_t index = 0; index < Camera::All().size(); ++index) {
        const Camera& camera = *Camera::All()[index];
        Paint(PassOf(camera), &camera);
    }
    Paint(OverlayPass(), nullptr);
    return frame;
}

void DrawFrame() {
    BuildFrame();
    if (device) {
        device->Present(frame, Screen::OriginInWindow());
    }
}

Bitmap Capture() {
    if (!device) {
        Throw("There is no graphics device to draw with");
    }
    return device->Capture(BuildFrame(), {Screen::Width(), Screen::Height()});
}

bool SaveScreenshot(const std::string& path) {
    return device && Capture().SavePng(path);
}

void ReleaseTexture(uint32_t id) {
    if (device) {
        device->Release(id);
    }
}

}

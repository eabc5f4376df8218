/*
 * Keeps screen-filling canvases fitted to their screen or camera, and works out how a canvas is
 * scaled, sorted and seen. Enabling puts a canvas into a shared list; once a frame the listed
 * canvases are fitted, and only then are layouts rebuilt, so that these work with the new sizes.
 * FitToScreen computes position, rotation and scale, and Place writes them. A nested canvas takes
 * mode, camera and scale from its root, which is looked up through the parents on every call and
 * not cached.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/Layout.h"

#include <algorithm>

namespace engine {

DESCRIBE_ENUM(CanvasMode, Overlay, Camera, World);
DESCRIBE_ENUM(CanvasScaling, Expand, MatchWidth, MatchHeight, Pixels, Blend);

DESCRIBE(Canvas, Drawable) {
    FIELD(_mode);
    FIELD(_camera).Optional();
    FIELD(PlaneDistance);
    FIELD(Scaling);
    FIELD(ReferenceSize);
    FIELD(MatchWidthOrHeight);
    FIELD(_overrideSorting);
    FIELD(_takesInput);
    type.Shorthand("Mode");
}

namespace {

constexpr int BeforeOtherComponents = -1000;
constexpr int AfterCameras = 1000;

// Pointers without ownership: WhenEnabled adds a canvas and WhenDisabled removes it. All() hands
// out a view of this very vector, so adding or erasing invalidates that view.
std::vector<Canvas*> running;

ON_RESET {
    running.clear();
}

/// The rotation at which a plane lies flat on the screen. A view that was set by hand has an up of its own.
Quaternion FacingOf(const Camera& camera, Vector3 screenUp) {
    const Transform& transform = camera.GetTransform();
    if (!camera.HasOwnWorldToCameraMatrix()) {
        return transform.Rotation();
    }
    // Right (1, 0, 0) and up (0, 1, 0) give (0, 0, 1) as the direction to look in. Passing the up
    // vector as well fixes the roll.
    return Quaternion::LookRotation(Vector3::Cross(transform.Right(), screenUp), screenUp);
}

void UpdateCanvases() {
    // By index: a resize runs callbacks, which may enable or disable canvases.
    for (size_t i = 0; i < running.size(); ++i) {
        running[i]->FitToScreen();
    }
    Layout::RebuildAll();
}

FRAME_SYSTEM(Layout, AfterCameras, UpdateCanvases);

}

Canvas::Canvas() {
    SortingLayer = "UI";
}

Handle<Canvas> Canvas::Of(const SceneItem& item) {
    return item.GetComponentInParent<Canvas>();
}

std::span<Canvas* const> Canvas::All() {
    return running;
}

Canvas& Canvas::RootCanvas() {
    // The search starts at the parent, because Of would find this canvas again on its own object.
    // The recursion ends at the canvas that has none above it.
    const Handle<Transform> parent = GetTransform().Parent();
    const Handle<Canvas> outer = parent ? Of(*parent) : nullptr;
    return outer ? outer->RootCanvas() : *this;
}

const Canvas& Canvas::RootCanvas() const {
    return const_cast<Canvas*>(this)->RootCanvas();
}

bool Canvas::IsRootCanvas() const {
    return &RootCanvas() == this;
}

void Canvas::SetMode(CanvasMode mode) {
    _mode = mode;
    // In the World mode this returns early, so the canvas keeps the placement it had.
    FitToScreen();
}

Handle<Camera> Canvas::GetCamera() const {
    return RootCanvas()._camera;
}

void Canvas::SetCamera(Handle<Camera> camera) {
    _camera = camera;
    FitToScreen();
}

Handle<Camera> Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::Overlay) {
        return nullptr;
    }
    // With neither a given nor a main camera this is empty too, and the canvas is then placed and
    // drawn as an overlay in the Camera mode.
    return root._camera ? root._camera : Camera::Main();
}

bool Canvas::OverridesSorting() const {
    // Without an explicit choice, an order of 3 makes a nested canvas sort by itself, while a
    // different layer at order 0 does not.
    return _overrideSorting.value_or(SortingOrder != 0);
}

bool Canvas::StandsAlone() const {
    return OverridesSorting() || IsRootCanvas();
}

bool Canvas::TakesInput() const {
    const Canvas& root = RootCanvas();
    // The canvas's own choice wins, then the root's, then the root's mode. Canvases between the
    // two are not asked.
    return _takesInput.value_or(root._takesInput.value_or(root._mode != CanvasMode::World));
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    if (root._mode == CanvasMode::World) {
        return 1;
    }
    // A screen of 1080 x 2400 pixels with a reference of 1080 x 1920 gives (1, 1.25). Expand then
    // takes 1, MatchHeight 1.25, and Blend at 0.5 the geometric mean, about 1.118.
    const Vector2 ratio = PixelRect().Size() / root.ReferenceSize;
    switch (root.Scaling) {
    case CanvasScaling::Expand:
        return std::min(ratio.X, ratio.Y);
    case CanvasScaling::MatchWidth:
        return ratio.X;
    case CanvasScaling::MatchHeight:
        return ratio.Y;
    case CanvasScaling::Blend:
        return std::pow(ratio.X, 1 - root.MatchWidthOrHeight) * std::pow(ratio.Y, root.MatchWidthOrHeight);
    default:
        return 1;
    }
}

Rect Canvas::PixelRect() const {
    const Handle<Camera> camera = EventCamera();
    return camera ? camera->PixelRect() : Rect::FromMinMax({}, Screen::Size());
}

void Canvas::FitToScreen() {
    // A world canvas is placed by hand and a nested one by its parent, so neither may be
    // overwritten here.
    if (_mode == CanvasMode::World || !IsActiveAndEnabled() || !IsRootCanvas()) {
        return;
    }
    _isFitted = true;
    const Handle<Camera> camera = EventCamera();
    if (!camera) {
        Place(Vector3(PixelRect().Center()), {}, ScaleFactor());
        return;
    }
    const Vector3 middle = camera->ViewportToWorldPoint({0.5f, 0.5f, PlaneDistance});
    const Vector3 top = camera->ViewportToWorldPoint({0.5f, 1, PlaneDistance});
    // From the middle to the top is half the height of the view at that distance. If that is 5
    // units and the view is 1000 pixels high, a pixel takes 0.01 units, and a scale factor of 2
    // gives the canvas a world scale of 0.02.
    const float unitsPerPixel = Vector3::Distance(middle, top) * 2 / PixelRect().Height;
    Place(middle, FacingOf(*camera, top - middle), unitsPerPixel * ScaleFactor());
}

/// Writes only what differs, so that a still canvas costs its descendants nothing.
void Canvas::Place(Vector3 position, Quaternion rotation, float scale) {
    RectTransform& rect = GetSceneObject().UseRectTransform();
    // The size is in canvas units: 540 x 960 pixels at a factor of 0.5 make 1080 x 1920.
    const RectTransform::Placement fitted = {.SizeDelta = PixelRect().Size() / ScaleFactor()};
    if (rect.Size() != fitted.SizeDelta || rect.Pivot() != fitted.Pivot) {
        rect.SetPlacement(fitted);
    }
    const float parentScale = rect.Parent() ? rect.Parent()->WorldScale().Y : 1;
    // Takes the parent's scale out again: a wanted 0.5 under a parent of scale 2 becomes a local
    // 0.25. A parent scaled to 0 would divide by zero, so the wanted scale is then used as it is.
    const Vector3 localScale = Vector3::One * (parentScale != 0 ? scale / parentScale : scale);
    if (rect.LocalScale() != localScale) {
        rect.SetLocalScale(localScale);
    }
    if (rect.Rotation() != rotation) {
        rect.SetRotation(rotation);
    }
    if (rect.Position() != position) {
        rect.SetPosition(position);
    }
}

// For a former root that now lies inside another canvas: its screen size and scale would be wrong
// there, so it is stretched over the parent's rectangle. Clearing the flag makes this happen once,
// and later changes of parent leave the placement alone.
void Canvas::FillParent() {
    _isFitted = false;
    RectTransform& rect = GetRectTransform();
    rect.SetLocalScale(Vector3::One);
    rect.SetLocalRotation({});
    rect.SetLocalPosition({});
    rect.SetPlacement({.AnchorMin = Vector2::Zero, .AnchorMax = Vector2::One, .SizeDelta = Vector2::Zero});
}

DrawSpace Canvas::Space() const {
    return Mode() == CanvasMode::World || EventCamera() ? DrawSpace::World : DrawSpace::Overlay;
}

bool Canvas::IsSeenBy(const Camera& camera) const {
    // In the Camera mode just the event camera sees it. Without one the comparison fails for every
    // camera, which fits the overlay space that Space() then reports.
    return Mode() == CanvasMode::Camera ? EventCamera() == &camera : Drawable::IsSeenBy(camera);
}

void Canvas::Draw(Painter& painter) {
    // Any other nested canvas is painted by the walk of the canvas around it, and would appear
    // twice if it also painted here.
    if (StandsAlone()) {
        CanvasPainter(*this, painter).Paint();
    }
}

int Canvas::ExecutionOrder() const {
    return BeforeOtherComponents;
}

void Canvas::WhenEnabled() {
    Drawable::WhenEnabled();
    // The order of this list matters: CanvasRaycaster sorts stably, so canvases of equal rank stay
    // in the order of enabling.
    running.push_back(this);
    FitToScreen();
}

void Canvas::WhenDisabled() {
    Drawable::WhenDisabled();
    std::erase(running, this);
}

void Canvas::WhenParentChanged() {
    Drawable::WhenParentChanged();
    // Only a placement that FitToScreen made is replaced; one set by hand survives. The call after
    // it serves the opposite case, a nested canvas that has become a root.
    if (_isFitted && !IsRootCanvas()) {
        FillParent();
    }
    FitToScreen();
}

}

#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/render/Drawable.h"

#include <optional>
#include <span>

namespace engine {

class Camera;

enum class CanvasMode {
    Overlay,  ///< Over all cameras. Its world coordinates are screen pixels.
    Camera,   ///< Fills a camera's view and sorts among its sprites. Without a camera it is an overlay.
    World,    ///< Stands in the world like a sprite: health bars, damage numbers.
};

/// How many pixels a unit of a screen-filling canvas takes.
enum class CanvasScaling {
    Expand,  ///< The reference size always fits; the canvas grows along the spare axis.
    MatchWidth,
    MatchHeight,
    Pixels,  ///< One unit is one pixel.
    Blend,   ///< Between MatchWidth and MatchHeight.
};

/// Draws the graphics on its object and below it, in hierarchy order, and lets pointers hit them. A canvas inside
/// another takes mode, camera and scale from the outermost one, and may sort by itself.
class Canvas final : public Drawable {
public:
    CanvasScaling Scaling = CanvasScaling::Expand;
    Vector2 ReferenceSize = {1080, 1920};
    float MatchWidthOrHeight = 0;  ///< For Blend: 0 matches the width, 1 the height.
    float PlaneDistance = 5;       ///< From the camera, in the Camera mode.

    /// Starts on the sorting layer "UI".
    Canvas();

    /// The nearest canvas on the item's object or above it.
    static Handle<Canvas> Of(const SceneItem& item);
    /// The running canvases, in the order of enabling. Valid until one is enabled or disabled.
    static std::span<Canvas* const> All();

    Canvas& RootCanvas();
    const Canvas& RootCanvas() const;
    bool IsRootCanvas() const;

    CanvasMode Mode() const { return RootCanvas()._mode; }
    void SetMode(CanvasMode mode);
    /// The camera that was given to the root canvas, if any.
    Handle<Camera> GetCamera() const;
    void SetCamera(Handle<Camera> camera);
    /// The camera through which it is seen: the given one, or else the main one. Empty for an overlay.
    Handle<Camera> EventCamera() const;

    /// Whether a nested canvas sorts by its own layer and order. Until set: whether its order is not 0.
    bool OverridesSorting() const;
    void SetOverrideSorting(bool overrides) { _overrideSorting = overrides; }
    /// A root canvas, or one that overrides sorting: it is not drawn as a part of another.
    bool StandsAlone() const;
    /// Whether pointers can hit what it draws. Until set: true, except in the World mode.
    bool TakesInput() const;
    void SetTakesInput(bool takes) { _takesInput = takes; }

    /// Screen pixels a unit; 1 in the World mode.
    float ScaleFactor() const;
    /// The part of the screen that it covers.
    Rect PixelRect() const;
    /// Sizes and places a screen-filling root canvas now. Every frame does so too.
    void FitToScreen();

    DrawSpace Space() const override;
    bool IsContainer() const override { return true; }
    bool IsSeenBy(const Camera& camera) const override;
    void Draw(Painter& painter) override;

private:
    DESCRIBED;

    int ExecutionOrder() const override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void WhenParentChanged() override;
    void Place(Vector3 position, Quaternion rotation, float scale);
    void FillParent();

    CanvasMode _mode = CanvasMode::Overlay;
    Handle<Camera> _camera;
    std::optional<bool> _overrideSorting;
    std::optional<bool> _takesInput;
    bool _isFitted = false;
};

}

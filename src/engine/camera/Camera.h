#pragma once

#include "engine/math/Color.h"
#include "engine/math/Matrix4.h"
#include "engine/math/Ray.h"
#include "engine/math/Rect.h"
#include "engine/object/Event.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <vector>

namespace engine {

/// Shows the world as seen along its object's +z. Viewport points run from (0, 0) at the bottom left to (1, 1);
/// the Z of viewport and screen points is the distance in front of the camera.
class Camera final : public Component {
public:
    bool Orthographic = true;
    float OrthographicSize = 9.6f;  ///< Half the height of the view, in world units.
    float FieldOfView = 40.0f;      ///< Vertical degrees of a perspective view.
    float NearPlane = 0.1f;         ///< An orthographic view also sees as far behind itself as ahead.
    float FarPlane = 1000.0f;
    bool ClearsBackground = true;
    Color Background = Color::Black;
    float Depth = 0.0f;  ///< Higher draws later.
    LayerMask CullingMask = LayerMask::Everything();
    Rect Viewport{0.0f, 0.0f, 1.0f, 1.0f};  ///< As a fraction of the screen or the target texture.
    /// Of equal layer and order, what lies further along this axis is drawn first.
    Vector3 SortAxis{0.0f, 1.0f, 1.0f};
    Ref<RenderTexture> TargetTexture;

    /// The enabled camera tagged "MainCamera" or, without one, the first that draws to the screen.
    static Handle<Camera> Main();
    /// The enabled cameras in drawing order. Valid until the next call.
    static const std::vector<Handle<Camera>>& All();
    /// Raised for each camera once a frame after everything has moved, whether or not the frame is drawn.
    static Event<Camera&>& BeforeDrawing();

    Vector2 TargetSize() const;
    Rect PixelRect() const;
    /// Width divided by height.
    float Aspect() const;

    /// In view space the camera looks down -z.
    Matrix4 WorldToCameraMatrix() const;
    Matrix4 ProjectionMatrix() const;
    /// The camera keeps these, whatever its transform and lens do, until they are reset.
    void SetWorldToCameraMatrix(const Matrix4& matrix);
    void SetProjectionMatrix(const Matrix4& matrix);
    void ResetWorldToCameraMatrix();
    void ResetProjectionMatrix();
    bool HasOwnWorldToCameraMatrix() const { return _worldToCamera.has_value(); }

    Vector3 WorldToViewportPoint(Vector3 point) const;
    Vector3 WorldToScreenPoint(Vector3 point) const;
    Vector3 ViewportToWorldPoint(Vector3 point) const;
    Vector3 ScreenToWorldPoint(Vector3 point) const;
    Vector3 ScreenToViewportPoint(Vector3 point) const;
    Vector3 ViewportToScreenPoint(Vector3 point) const;
    Ray ScreenPointToRay(Vector2 point) const;
    /// The point of the plane z = 0 that is shown at a screen point, under any projection.
    Vector2 ScreenToGround(Vector2 point) const;

protected:
    void WhenEnabled() override;
    void WhenDisabled() override;

private:
    std::optional<Matrix4> _worldToCamera;
    std::optional<Matrix4> _projection;
};

}

/*
 * Keeps the enabled cameras in one shared list and converts points between world, viewport and
 * screen. Cameras enter and leave the list as they are enabled and disabled; All puts it in
 * drawing order on demand, and a layout step announces its members to subscribers. The conversions
 * build on the view and projection matrices, which follow the transform and the lens unless fixed
 * ones were set, and on PixelRect, the part of the target that the viewport covers.
 */
#include "engine/camera/Camera.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>

namespace engine {

namespace {

/// Between the world's axes, where the camera looks along +z, and view space.
constexpr Matrix4 FlipDepth{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1}};

// The enabled cameras. New ones go to the end, so the drawing order holds only after a call of
// All.
std::vector<Handle<Camera>> cameras;
/// A copy to walk while subscribers switch cameras on and off, kept for its capacity.
std::vector<Handle<Camera>> announced;
Event<Camera&> beforeDrawing;

bool DrawsEarlier(const Handle<Camera>& first, const Handle<Camera>& second) {
    // False sorts before true, so cameras with a target texture come before those that draw to the
    // screen; depth decides within each group.
    return std::pair(!first->TargetTexture, first->Depth) < std::pair(!second->TargetTexture, second->Depth);
}

void AnnounceCameras() {
    if (!beforeDrawing.HasSubscribers()) {
        return;
    }
    announced = cameras;
    for (const Handle<Camera>& camera : announced) {
        // A subscriber may have destroyed a camera that is still in the copy. One that was merely
        // disabled meanwhile is still announced.
        if (camera) {
            beforeDrawing(*camera);
        }
    }
}

}

ON_RESET {
    cameras.clear();
    announced.clear();
    beforeDrawing.Clear();
}

// Comes after the camera brain's step at -100, so subscribers see where the brain has put the
// camera in this frame.
FRAME_SYSTEM(Layout, -90, AnnounceCameras);

DESCRIBE(Camera, Component) {
    FIELD(Orthographic);
    FIELD(OrthographicSize);
    FIELD(FieldOfView);
    FIELD(NearPlane);
    FIELD(FarPlane);
    FIELD(ClearsBackground);
    FIELD(Background);
    FIELD(Depth);
    FIELD(CullingMask);
    FIELD(Viewport);
    FIELD(SortAxis);
    FIELD(TargetTexture).Optional();
}

Handle<Camera> Camera::Main() {
    Handle<Camera> first;
    for (const Handle<Camera>& camera : All()) {
        if (camera->GetSceneObject().Tag() == "MainCamera") {
            return camera;
        }
        // The list is in drawing order, so this fallback is the screen camera of lowest depth. The
        // search goes on, because a tagged camera further along still wins.
        if (!first && !camera->TargetTexture) {
            first = camera;
        }
    }
    return first;
}

const std::vector<Handle<Camera>>& Camera::All() {
    // Depth and TargetTexture are public fields that can change at any time, so the order is
    // checked on each call. The stable sort leaves cameras of equal rank in their present order.
    if (!std::ranges::is_sorted(cameras, DrawsEarlier)) {
        std::ranges::stable_sort(cameras, DrawsEarlier);
    }
    return cameras;
}

Event<Camera&>& Camera::BeforeDrawing() {
    return beforeDrawing;
}

Vector2 Camera::TargetSize() const {
    return TargetTexture ? TargetTexture->PixelSize() : Screen::Size();
}

Rect Camera::PixelRect() const {
    return Rect::FromMinMax(Viewport.Min() * TargetSize(), Viewport.Max() * TargetSize());
}

float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    // A view without height would otherwise divide by zero.
    return pixels.Height > 0.0f ? pixels.Width / pixels.Height : 1.0f;
}

Matrix4 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera) {
        return *_worldToCamera;
    }
    Matrix4 view = FlipDepth * Matrix4::Compose(Vector3::Zero, GetTransform().Rotation().Inverse(), Vector3::One);
    // The position is subtracted before the rotation applies, so the translation is the negated
    // position turned into view axes. For an unrotated camera drawn at (0, 0, -10) the shift is
    // (0, 0, -10) after the flip, which puts the world's origin 10 units ahead, down -z.
    const Vector3 shift = view.TransformVector(-GetTransform().DrawPosition());
    view.M[12] = shift.X;
    view.M[13] = shift.Y;
    view.M[14] = shift.Z;
    return view;
}

Matrix4 Camera::ProjectionMatrix() const {
    if (_projection) {
        return *_projection;
    }
    if (!Orthographic) {
        // The flip turns view space, which looks down -z, back to depth growing ahead, as the
        // distances of the planes are counted.
        return Matrix4::Perspective(FieldOfView, Aspect(), NearPlane, FarPlane) * FlipDepth;
    }
    // A size of 9.6 at an aspect of 16:9 gives a half width of about 17.07.
    const float halfWidth = OrthographicSize * Aspect();
    return Matrix4::Ortho(-halfWidth, halfWidth, -OrthographicSize, OrthographicSize, -FarPlane, FarPlane) * FlipDepth;
}

void Camera::SetWorldToCameraMatrix(const Matrix4& matrix) {
    _worldToCamera = matrix;
}

void Camera::SetProjectionMatrix(const Matrix4& matrix) {
    _projection = matrix;
}

void Camera::ResetWorldToCameraMatrix() {
    _worldToCamera.reset();
}

void Camera::ResetProjectionMatrix() {
    _projection.reset();
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
    const Vector3 inView = WorldToCameraMatrix().TransformPoint(point);
    // Clip coordinates run from -1 to 1 and are brought to 0 to 1. What lies ahead has a negative
    // view Z, so its negation is the distance.
    return Vector3((ProjectionMatrix().ProjectPoint(inView).XY() + Vector2::One) * 0.5f, -inView.Z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

// Solved on the plane at that distance rather than with the inverse projection, which loses most of a float's digits.
Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
    const Matrix4 projection = ProjectionMatrix();
    // The point on the view's axis at that distance yields the W that the perspective division
    // used, and any shift of an off-centre projection.
    const Vector4 onAxis = projection * Vector4{0.0f, 0.0f, -point.Z, 1.0f};
    const Vector2 clip = (point.XY() * 2.0f - Vector2::One) * onAxis.W;
    // Undoes the scale of each axis on its own, which presumes a projection that does not mix X
    // and Y.
    const Vector2 sideways = (clip - Vector2{onAxis.X, onAxis.Y}) / Vector2{projection.At(0, 0), projection.At(1, 1)};
    return WorldToCameraMatrix().Inverse().TransformPoint(Vector3(sideways, -point.Z));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 point) const {
    const Rect pixels = PixelRect();
    return Vector3((point.XY() - pixels.Min()) / pixels.Size(), point.Z);
}

Vector3 Camera::ViewportToScreenPoint(Vector3 point) const {
    return Vector3(PixelRect().PointAt(point.XY()), point.Z);
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
    const Vector3 origin = ScreenToWorldPoint(Vector3(point, NearPlane));
    // Two points under the same pixel, one unit of depth apart, give the direction, so it holds
    // for both kinds of projection.
    return {origin, (ScreenToWorldPoint(Vector3(point, NearPlane + 1.0f)) - origin).Normalized()};
}

Vector2 Camera::ScreenToGround(Vector2 point) const {
    Matrix4 groundToClip = ProjectionMatrix() * WorldToCameraMatrix();
    // The third column is what world Z contributes to clip space. With it replaced, Z no longer
    // affects clip X, Y or W and merely takes up the clip depth, so the inverse finds the X and Y
    // on the ground whatever depth goes in.
    groundToClip.M[8] = 0.0f;
    groundToClip.M[9] = 0.0f;
    groundToClip.M[10] = 1.0f;
    groundToClip.M[11] = 0.0f;
    const Vector2 clip = ScreenToViewportPoint(Vector3(point)).XY() * 2.0f - Vector2::One;
    return groundToClip.Inverse().ProjectPoint(Vector3(clip)).XY();
}

void Camera::WhenEnabled() {
    cameras.push_back(this);
}

void Camera::WhenDisabled() {
    std::erase(cameras, this);
}

}

/*
 * Gives a camera that is about to draw a view matrix whose height column leads along Up, and
 * remembers it in _bentCameras, so that ReleaseCameras can undo the change once Enabled or the
 * component goes off. The screen-to-world methods work separately, from the matrices that the
 * camera has when they are called.
 */
#include "battle/runtime/hero/CameraViewAlignment.h"

#include "core/extensions/CollectionExtensions.h"
#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/scene/Transform.h"

namespace game {

namespace {

/// What is left of height as distance from the camera: enough to sort by.
constexpr float KeptDepth = 0.001f;

void SetDepthColumn(Matrix4& matrix, Vector4 column) {
    matrix.M[8] = column.X;
    matrix.M[9] = column.Y;
    matrix.M[10] = column.Z;
    matrix.M[11] = column.W;
}

}

DESCRIBE(CameraViewAlignment, Component) {
    FIELD(Up);
}

void CameraViewAlignment::SetAlignment(Camera& camera) {
    if (!Enabled) {
        ReleaseCameras();
        return;
    }
    const Matrix4 flipDepth = Matrix4::Compose({}, {}, {1.0f, 1.0f, -1.0f});
    // Starts from the transform, not from the camera's current matrix, so the bend does not add up
    // from frame to frame.
    Matrix4 view = flipDepth * camera.GetTransform().WorldMatrix().Inverse();
    // Height runs towards negative z, hence the minus: with the default Up, a point at z = -2
    // moves 2 units up the view.
    SetDepthColumn(view, {KeptDepth * view.At(0, 2) - Up.X, KeptDepth * view.At(1, 2) - Up.Y,
                          KeptDepth * view.At(2, 2) - Up.Z, KeptDepth * view.At(3, 2) - Up.W});
    camera.SetWorldToCameraMatrix(view);
    CollectionExtensions::AddIfNew(_bentCameras, camera);
}

Matrix4 CameraViewAlignment::ScreenToWorldMatrix(const Camera& camera) {
    Matrix4 groundToClip = camera.ProjectionMatrix() * camera.WorldToCameraMatrix();
    // Takes world z out of x, y and w, which leaves the ground plane; the 1 keeps the matrix
    // invertible.
    SetDepthColumn(groundToClip, {0.0f, 0.0f, 1.0f, 0.0f});
    const Rect pixels = camera.PixelRect();
    const Vector2 min = pixels.Min();
    const Vector2 max = pixels.Max();
    return groundToClip.Inverse() * Matrix4::Ortho(min.X, max.X, min.Y, max.Y, -1.0f, 1.0f);
}

Vector2 CameraViewAlignment::ScreenToWorldPoint(Vector2 screenPoint) const {
    return ScreenToWorldMatrix(*CamComponent).ProjectPoint(Vector3(screenPoint, 0.0f)).XY();
}

void CameraViewAlignment::WhenStarted() {
    CamComponent = GetComponent<Camera>();
}

void CameraViewAlignment::WhenEnabled() {
    Camera::BeforeDrawing().Add(this, &CameraViewAlignment::SetAlignment);
}

void CameraViewAlignment::WhenDisabled() {
    Camera::BeforeDrawing().Remove(this, &CameraViewAlignment::SetAlignment);
    ReleaseCameras();
}

void CameraViewAlignment::ReleaseCameras() {
    for (const Handle<Camera>& camera : _bentCameras) {
        if (camera) {
            camera->ResetWorldToCameraMatrix();
        }
    }
    _bentCameras.clear();
}

}

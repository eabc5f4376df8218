/*
 * Supplies what concrete renderers need around their own drawing: the material to use, the
 * placement passed to the painter, and a test of their world bounds against the cameras.
 */
#include "engine/render/Renderer.h"

#include "engine/camera/Camera.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Frustum.h"
#include "engine/render/Painter.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

DESCRIBE(Renderer, Drawable) {
    FIELD_AS("Material", SharedMaterial).Optional();
}

// Copies again when SharedMaterial no longer holds the copy made before, so a material assigned
// since is copied too instead of being changed for all who share it.
Material& Renderer::OwnMaterial() {
    if (!_ownMaterial || _ownMaterial.Get() != SharedMaterial.Get()) {
        SharedMaterial = CurrentMaterial().Copy();
        _ownMaterial = SharedMaterial;
    }
    return *SharedMaterial;
}

const Material& Renderer::CurrentMaterial() const {
    return SharedMaterial ? *SharedMaterial : Material::Default();
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) {
        return false;
    }
    const Bounds bounds = WorldBounds();
    return std::ranges::any_of(Camera::All(), [&](const Handle<Camera>& camera) {
        const Frustum view(camera->ProjectionMatrix() * camera->WorldToCameraMatrix());
        return IsSeenBy(*camera) && view.Touches(bounds.Center, bounds.Extents());
    });
}

void Renderer::Begin(Painter& painter) const {
    painter.SetMaterial(&CurrentMaterial());
    painter.SetMatrix(GetTransform().DrawMatrix());
}

// Absolute values keep turned axes from cancelling out: a 2 x 1 box turned by 45 degrees becomes
// about 2.12 x 2.12.
Bounds Renderer::ToWorld(const Bounds& local) const {
    const Matrix4& matrix = GetTransform().WorldMatrix();
    const auto length = [&](int row) {
        return std::abs(matrix.At(row, 0) * local.Size.X) + std::abs(matrix.At(row, 1) * local.Size.Y) +
               std::abs(matrix.At(row, 2) * local.Size.Z);
    };
    return {matrix.TransformPoint(local.Center), {length(0), length(1), length(2)}};
}

}

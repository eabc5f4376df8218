/*
 * Gives an image its own copy of its material and writes shader properties into that copy. The
 * base makes the copy at the start and calls the derived WriteProperties once. The rotating image
 * leaves it at that, while the ring compares its fields every frame and writes those that changed.
 * The widget owns the copy and destroys it along with itself.
 */
#include "presentation/widgets/scene/MaterialWidgets.h"

#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Material.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace game {

DESCRIBE(MaterialWidget, Component) {
    FIELD(targetImage).Optional();
}

DESCRIBE(AutoRotatingImage, MaterialWidget) {
    FIELD(speed);
    FIELD(clockwiseDirection);
}

DESCRIBE(DynamicRing2D, MaterialWidget) {
    FIELD(innerRadius);
    FIELD(offsetX);
    FIELD(offsetY);
}

void MaterialWidget::WhenStarted() {
    if (!targetImage) {
        targetImage = GetComponent<Image>();
    }
    if (!targetImage) {
        Log::Error("Image component not found on this object!");
        return;
    }
    const Ref<Material>& shared = targetImage->GetMaterial();
    // Writing to the shared material would change other images that use it. An image without a
    // material gets a copy of the default one.
    _animatedMaterial = shared ? shared->Copy() : Material::Default().Copy();
    targetImage->SetMaterial(_animatedMaterial);
    WriteProperties(*_animatedMaterial);
}

void MaterialWidget::WhenDestroyed() {
    if (_animatedMaterial) {
        _animatedMaterial->DestroyAsset();
    }
}

void AutoRotatingImage::WriteProperties(Material& material) {
    material.SetFloat("_Speed", speed);
    material.SetInt("_Clockwise", clockwiseDirection ? 1 : 0);
}

void DynamicRing2D::WriteProperties(Material& material) {
    material.SetFloat("_InnerRadius", innerRadius);
    material.SetFloat("_OffsetX", offsetX);
    material.SetFloat("_OffsetY", offsetY);
    // Remembering what was just written keeps the next EachFrame from writing it again.
    _previousInnerRadius = innerRadius;
    _previousOffsetX = offsetX;
    _previousOffsetY = offsetY;
}

void DynamicRing2D::WhenDisabled() {
    if (animationSequence) {
        animationSequence->Kill();
    }
}

void DynamicRing2D::EachFrame() {
    // Stays empty when no image was found at the start.
    if (_animatedMaterial) {
        WriteIfChanged("_InnerRadius", innerRadius, _previousInnerRadius);
        WriteIfChanged("_OffsetX", offsetX, _previousOffsetX);
        WriteIfChanged("_OffsetY", offsetY, _previousOffsetY);
    }
}

void DynamicRing2D::WriteIfChanged(const char* property, float value, float& previous) {
    // The previous value moves only on a write, so tiny steps add up until they are large enough
    // to pass.
    if (!Math::Approximately(value, previous)) {
        _animatedMaterial->SetFloat(property, value);
        previous = value;
    }
}

}

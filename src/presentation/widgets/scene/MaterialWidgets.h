#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Image;
class Material;
class Tween;

}

namespace game {

/// The base of components that drive an image's shader through a copy of its material.
class MaterialWidget : public Component {
public:
    Handle<Image> targetImage;  ///< By default, the one on its own object.

protected:
    virtual void WriteProperties(Material& material) = 0;

    Ref<Material> _animatedMaterial;  ///< Empty until it starts.

private:
    void WhenStarted() override;
    void WhenDestroyed() override;
};

/// Tells the material "Materials/RotatingImage" how to turn its picture.
class AutoRotatingImage final : public MaterialWidget {
public:
    float speed = 0.0f;
    bool clockwiseDirection = false;

private:
    void WriteProperties(Material& material) override;
};

/// Passes three fields, which animations may drive, on to the material "Materials/Ring".
class DynamicRing2D final : public MaterialWidget {
public:
    float innerRadius = 0.5f;
    float offsetX = 0.0f;
    float offsetY = 0.0f;
    Ref<Tween> animationSequence;  ///< Killed when the component is disabled.

private:
    void WriteProperties(Material& material) override;
    void WhenDisabled() override;
    void EachFrame() override;
    void WriteIfChanged(const char* property, float value, float& previous);

    float _previousInnerRadius = 0.0f;
    float _previousOffsetX = 0.0f;
    float _previousOffsetY = 0.0f;
};

}

#pragma once

#include "engine/reflect/Asset.h"
#include "engine/render/GlobalLight.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/SceneObject.h"

namespace game::RendererExtensions {

/// The colour and strength of a scene's light.
struct EnvironmentSettings {
    /// The shader globals that lighting publishes.
    struct ShaderProperties {
        static const ShaderProperty LightColor;
        static const ShaderProperty LightIntensity;
        static const ShaderProperty HeroPosition;
    };

    Color GlobalLightColor;
    float GlobalLightIntensity = 1.0f;

    /// Publishes the complements of both, which shaders subtract: full white light changes nothing.
    void Apply() const;
};

/// Lighting that several scenes can share.
class EnvironmentPreset final : public Asset {
public:
    EnvironmentSettings Settings;
};

/// Applies a lighting preset to the scene's global light when it is enabled.
class Environment final : public Component {
public:
    Handle<GlobalLight> EnvironmentLight;  ///< Made when there is none.
    Ref<EnvironmentPreset> Settings;
    Handle<SceneObject> Hero;  ///< Its position is published by Apply, not in every frame.

    void Apply();
    void WhenFieldsChanged() override;

protected:
    void WhenCreated() override;
    void WhenEnabled() override;
};

}

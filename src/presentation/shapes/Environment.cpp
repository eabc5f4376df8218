/*
 * Puts a preset's colour and intensity on the scene's global light and publishes the hero's
 * position to shaders. Environment::Apply does both when the component is enabled and when its
 * fields change, and passes over whatever is not set. EnvironmentSettings::Apply is a separate
 * step that writes the light's shader globals; Environment does not call it.
 */
#include "presentation/shapes/Environment.h"

#include "engine/scene/Transform.h"

namespace game::RendererExtensions {

const ShaderProperty EnvironmentSettings::ShaderProperties::LightColor("_GlobalLightColor");
const ShaderProperty EnvironmentSettings::ShaderProperties::LightIntensity("_GlobalLightIntensity");
const ShaderProperty EnvironmentSettings::ShaderProperties::HeroPosition("_HeroPosition");

void EnvironmentSettings::Apply() const {
    ShaderGlobals::SetColor(ShaderProperties::LightColor, Color::White - GlobalLightColor);
    // An intensity of 0.25 is published as 0.75, and full intensity as 0.
    ShaderGlobals::SetFloat(ShaderProperties::LightIntensity, 1.0f - GlobalLightIntensity);
}

void Environment::Apply() {
    if (EnvironmentLight && Settings) {
        EnvironmentLight->Color = Settings->Settings.GlobalLightColor;
        EnvironmentLight->Intensity = Settings->Settings.GlobalLightIntensity;
    }
    if (Hero) {
        const Vector3 at = Hero->GetTransform().Position();
        ShaderGlobals::SetVector(EnvironmentSettings::ShaderProperties::HeroPosition, {at.X, at.Y, at.Z, 0.0f});
    }
}

void Environment::WhenFieldsChanged() {
    Apply();
}

void Environment::WhenCreated() {
    // A light that is already set is kept; a new one hangs below this object.
    if (!EnvironmentLight) {
        EnvironmentLight = SceneObject::Create("EnvironmentLight", GetTransform())->AddComponent<GlobalLight>();
    }
}

void Environment::WhenEnabled() {
    Apply();
}

}

namespace game {

DESCRIBE(RendererExtensions::EnvironmentSettings) {
    FIELD(GlobalLightColor);
    FIELD(GlobalLightIntensity);
}

DESCRIBE(RendererExtensions::EnvironmentPreset, Asset) {
    FIELD(Settings);
}

DESCRIBE(RendererExtensions::Environment, Component) {
    FIELD(EnvironmentLight).Optional();
    FIELD(Settings).Optional();
    FIELD(Hero).Optional();
}

}

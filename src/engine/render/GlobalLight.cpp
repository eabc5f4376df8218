/*
 * Keeps the enabled lights in the order of their enabling and takes the last for the light colour,
 * so that disabling it brings back the one before.
 */
#include "engine/render/GlobalLight.h"

#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/ShaderProperty.h"

#include <vector>

namespace engine {

namespace {

std::vector<Handle<GlobalLight>> lights;

}

ON_RESET {
    lights.clear();
}

DESCRIBE(GlobalLight, Component) {
    FIELD(Color);
    FIELD(Intensity);
}

Color GlobalLight::Current() {
    static const ShaderProperty lostColor("_GlobalLightColor");
    static const ShaderProperty lostIntensity("_GlobalLightIntensity");
    // With a global colour of 0.2 and a global intensity of 0.25, a channel becomes 0.8 * 0.75 =
    // 0.6.
    const engine::Color left = engine::Color::White - ShaderGlobals::GetColor(lostColor);
    const engine::Color dimmed = left * (1.0f - ShaderGlobals::GetFloat(lostIntensity));
    return lights.empty() ? dimmed : dimmed * lights.back()->Color * lights.back()->Intensity;
}

void GlobalLight::WhenEnabled() {
    lights.push_back(this);
}

void GlobalLight::WhenDisabled() {
    std::erase(lights, this);
}

}

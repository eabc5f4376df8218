#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

#include <string>

namespace engine {

/// The name of a material property as a number. Making one looks the name up: keep those of hot paths in a static.
class ShaderProperty {
public:
    ShaderProperty(const char* name);
    ShaderProperty(const std::string& name);

    int Id() const { return _id; }
    const std::string& Name() const;
    bool operator==(const ShaderProperty&) const = default;

private:
    int _id = 0;
};

/// A property with its value. A float lies in X, a colour in all four numbers.
struct ShaderValue {
    ShaderProperty Property;
    Vector4 Value;

    bool operator==(const ShaderValue&) const = default;
};

constexpr Vector4 ToShaderVector(Color color) {
    return {color.R, color.G, color.B, color.A};
}

constexpr Color ToShaderColor(Vector4 vector) {
    return {vector.X, vector.Y, vector.Z, vector.W};
}

/// Values that every shader can read, unless its material has a property of the same name.
namespace ShaderGlobals {

void SetFloat(ShaderProperty property, float value);
void SetColor(ShaderProperty property, Color value);
void SetVector(ShaderProperty property, Vector4 value);
/// All zeros for a property that was never set.
Vector4 GetVector(ShaderProperty property);
float GetFloat(ShaderProperty property);
Color GetColor(ShaderProperty property);
/// How often a value has changed, so that a frame can tell whether any of them moved since another.
int Changes();

}

}

#pragma once

#include "engine/object/Ref.h"
#include "engine/reflect/Asset.h"
#include "engine/reflect/Json.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShaderProperty.h"

#include <string>
#include <vector>

namespace engine {

class Texture;

/// A material's properties as the painter needs them.
struct MaterialLook {
    Color Tint;
    Vector4 UvTransform{1, 1, 0, 0};
    VertexEffects Effects;
    float RippleSpeed = 0.0f;
    float Phase = 0.0f;
    bool HasEffects = false;
    bool HasOwnShader = false;
    bool Additive = false;
    bool Lit = false;
};

/// How a surface is shaded: named properties for the main shader, or for a shader of its own. Materials of the main
/// shader share draw calls whatever their values. docs/drawing.md lists the properties.
class Material final : public Asset {
public:
    /// What a renderer without a material draws with.
    static const Material& Default();

    Ref<Material> Copy() const;

    /// True for what the main shader always reads, and for whatever was set.
    bool HasProperty(ShaderProperty property) const;
    float GetFloat(ShaderProperty property) const;
    Color GetColor(ShaderProperty property) const;
    Vector4 GetVector(ShaderProperty property) const;
    void SetFloat(ShaderProperty property, float value);
    void SetInt(ShaderProperty property, int value);
    void SetColor(ShaderProperty property, Color value);
    void SetVector(ShaderProperty property, Vector4 value);

    /// "_MainTex": what meshes and lines are painted with. Sprites and particles bring their own picture.
    const Ref<Texture>& MainTexture() const { return _texture; }
    void SetMainTexture(Ref<Texture> texture);

    /// The name of a file content/shaders/<name>.frag; empty for the main shader.
    const std::string& Shader() const { return _shader; }
    const std::vector<ShaderValue>& Values() const { return _properties.Values; }
    const MaterialLook& Look() const {
        if (_lookIsStale) {
            RefreshLook();
        }
        return _look;
    }

    void AfterRead();
    void CheckContent() const;

private:
    DESCRIBED;

    /// In content, an object of numbers, colours and vectors.
    struct Properties {
        std::vector<ShaderValue> Values;

        void Set(ShaderProperty property, Vector4 value);
        void ReadJson(const Json& json);
        Json WriteJson() const;
    };

    void RefreshLook() const;

    mutable bool _lookIsStale = true;
    mutable MaterialLook _look;
    std::string _shader;
    bool _additive = false;
    bool _lit = true;
    Ref<Texture> _texture;
    Properties _properties;
};

}

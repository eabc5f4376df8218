/*
 * Holds a material's properties as a list of names and values, and turns them into the
 * MaterialLook that the main shader is fed from. The table in MainProperties says how each known
 * property changes the look and what it is worth when unset. Setters and AfterRead only mark the
 * look as stale, and RefreshLook rebuilds it from the whole list. The getters bypass the look and
 * read the list, then the table's default.
 */
#include "engine/render/Material.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Content.h"
#include "engine/math/Math.h"
#include "engine/object/Statics.h"
#include "engine/reflect/Describe.h"
#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

namespace {

uint8_t ToByte(float amount) {
    // Adding a half rounds to the nearest: 0.5 gives 127.5 + 0.5 = 128. The clamp keeps the result
    // within a byte.
    return static_cast<uint8_t>(Math::Clamp01(amount) * 255.0f + 0.5f);
}

uint32_t ToPackedColor(Vector4 value) {
    // A colour without alpha becomes 0, which RefreshLook counts as no effect, whatever its other
    // channels hold.
    return value.W > 0.0f ? ToShaderColor(value).Packed() : 0;
}

/// Two properties name the dissolve; the stronger counts.
void ApplyDissolve(MaterialLook& look, Vector4 value) {
    look.Effects.Dissolve = std::max(look.Effects.Dissolve, ToByte(value.X));
}

/// An offset in 0..1 must shift the pattern by many of its cells for two units to look unrelated.
void ApplyDissolveOffset(MaterialLook& look, Vector4 value) {
    // Subtracts from the origin while "_UnitWorldPosition" adds to it, so the two can come in
    // either order. An offset of (0.5, 0.25) moves the origin by (-4, -2).
    look.Effects.NoiseOrigin -= Vector2{value.X, value.Y} * 8.0f;
}

/// A property that the main shader reads.
struct MainProperty {
    ShaderProperty Property;
    // Writes the value into a look that starts from its defaults. Some of these add to what is
    // there, so each may run only once per refresh.
    void (*Apply)(MaterialLook& look, Vector4 value);
    // What GetVector answers when the material does not set the property.
    Vector4 Default = {};
    // When false, HasProperty is true only for a material that sets the property itself.
    bool IsAlwaysPresent = true;
};

// The table is built on first use and never changes, so pointers into it stay valid.
const std::vector<MainProperty>& MainProperties() {
    using Look = MaterialLook;
    static const std::vector<MainProperty> properties = {
        {"_BlinkColor", [](Look& look, Vector4 value) { look.Effects.Blink = ToPackedColor(value); }},
        {"_DissolveOffset", ApplyDissolveOffset},
        {"_DissolveAmount", ApplyDissolve},
        {"_UnitWorldPosition", [](Look& look, Vector4 value) { look.Effects.NoiseOrigin += {value.X, value.Y}; }},
        {"_Color", [](Look& look, Vector4 value) { look.Tint = ToShaderColor(value); }, {1, 1, 1, 1}},
        {"_AddColor", [](Look& look, Vector4 value) { look.Effects.Add = ToPackedColor(value); }},
        {"_BlendColor", [](Look& look, Vector4 value) { look.Effects.Blend = ToPackedColor(value); }},
        {"_Dissolve", ApplyDissolve},
        {"_Freeze", [](Look& look, Vector4 value) { look.Effects.Freeze = ToByte(value.X); }},
        {"_Burning", [](Look& look, Vector4 value) { look.Effects.Burning = ToByte(value.X); }},
        {"_Grayscale", [](Look& look, Vector4 value) { look.Effects.Grayscale = ToByte(value.X); }},
        {"_MainTex_ST", [](Look& look, Vector4 value) { look.UvTransform = value; }, {1, 1, 0, 0}},
        {"_RippleSpeed", [](Look& look, Vector4 value) { look.RippleSpeed = value.X; }, {}, false},
        {"_Phase", [](Look& look, Vector4 value) { look.Phase = value.X; }, {}, false},
    };
    return properties;
}

// Null for a property that the main shader does not know, which is normal for materials with a
// shader of their own.
const MainProperty* FindMainProperty(ShaderProperty property) {
    const auto found = std::ranges::find(MainProperties(), property, &MainProperty::Property);
    return found != MainProperties().end() ? &*found : nullptr;
}

// A number fills only X, so 0.5 becomes (0.5, 0, 0, 0), which is where GetFloat looks for it. Text
// is read as a colour.
Vector4 ReadValue(const Json& json) {
    if (json.IsNumber()) {
        return {json.AsFloat(), 0.0f, 0.0f, 0.0f};
    }
    if (json.IsText()) {
        Color color;
        Assets::Read(color, json);
        return ToShaderVector(color);
    }
    if (json.Size() != 4) {
        Throw("A material property is a number, a colour or four numbers");
    }
    return {json.At(0).AsFloat(), json.At(1).AsFloat(), json.At(2).AsFloat(), json.At(3).AsFloat()};
}

// Made on the first call of Default and dropped on a reset, so a reference to it must not be kept
// across one.
Ref<Material> defaultMaterial;

}

ON_RESET {
    defaultMaterial = nullptr;
}

DESCRIBE(Material, Asset) {
    FIELD(_shader);
    FIELD(_additive);
    FIELD(_lit);
    FIELD(_texture).Optional();
    FIELD(_properties);
}

const Material& Material::Default() {
    if (!defaultMaterial) {
        defaultMaterial = New<Material>();
    }
    return *defaultMaterial;
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = New<Material>(*this);
    // The copy can be changed on its own, so it must not carry the path of the asset it came from.
    copy->SetAssetPath({});
    // A copy is made to be changed, by a blink or a death that sets values the original lacks: it keeps room for all
    // of them, so that the first of each allocates nothing.
    copy->_properties.Values.reserve(Values().size() + MainProperties().size());
    return copy;
}

bool Material::HasProperty(ShaderProperty property) const {
    const MainProperty* main = FindMainProperty(property);
    return (main != nullptr && main->IsAlwaysPresent) ||
           std::ranges::count(Values(), property, &ShaderValue::Property) > 0;
}

float Material::GetFloat(ShaderProperty property) const {
    return GetVector(property).X;
}

Color Material::GetColor(ShaderProperty property) const {
    return ToShaderColor(GetVector(property));
}

// The material's own value comes first, then the main shader's default, then zeros for an unknown
// property. It does not consult the shader globals.
Vector4 Material::GetVector(ShaderProperty property) const {
    if (const auto own = std::ranges::find(Values(), property, &ShaderValue::Property); own != Values().end()) {
        return own->Value;
    }
    const MainProperty* main = FindMainProperty(property);
    return main != nullptr ? main->Default : Vector4{};
}

void Material::SetFloat(ShaderProperty property, float value) {
    SetVector(property, {value, 0.0f, 0.0f, 0.0f});
}

void Material::SetInt(ShaderProperty property, int value) {
    SetFloat(property, static_cast<float>(value));
}

void Material::SetColor(ShaderProperty property, Color value) {
    SetVector(property, ToShaderVector(value));
}

// Accepts any property, known to the main shader or not. The look is not rebuilt here, so several
// changes in a row cost one refresh.
void Material::SetVector(ShaderProperty property, Vector4 value) {
    _properties.Set(property, value);
    _lookIsStale = true;
}

// The look does not hold the texture, so it need not become stale.
void Material::SetMainTexture(Ref<Texture> texture) {
    _texture = std::move(texture);
}

// Reading fills the fields without going through SetVector, so the look is marked here.
void Material::AfterRead() {
    _lookIsStale = true;
}

void Material::CheckContent() const {
    if (!_shader.empty()) {
        if (!Content::Exists("shaders/" + _shader + ".frag")) {
            Throw("There is no shaders/" + _shader + ".frag");
        }
        // The property names of a material with its own shader are not checked, since the table
        // covers only the main shader.
        return;
    }
    for (const ShaderValue& value : Values()) {
        if (FindMainProperty(value.Property) == nullptr) {
            Throw("The main shader has no property " + value.Property.Name());
        }
    }
}

void Material::RefreshLook() const {
    // Starts from a fresh look, because "_DissolveOffset" and "_UnitWorldPosition" add up and the
    // dissolves keep the larger value: applied to the old look, they would drift or never shrink.
    _look = {.HasOwnShader = !_shader.empty(), .Additive = _additive, .Lit = _lit};
    for (const ShaderValue& value : Values()) {
        if (const MainProperty* main = FindMainProperty(value.Property)) {
            main->Apply(_look, value.Value);
        }
    }
    const VertexEffects& effects = _look.Effects;
    // The combined bits are zero only when all four amounts are zero. Amounts below half a step of
    // 1 / 255 have already been rounded to 0 by ToByte and do not count.
    const int amounts = effects.Dissolve | effects.Freeze | effects.Burning | effects.Grayscale;
    _look.HasEffects = amounts != 0 || (effects.Blink | effects.Add | effects.Blend) != 0;
    _lookIsStale = false;
}

// Keeps each property in the list once, so a lookup that stops at the first match finds the latest
// value.
void Material::Properties::Set(ShaderProperty property, Vector4 value) {
    if (const auto own = std::ranges::find(Values, property, &ShaderValue::Property); own != Values.end()) {
        own->Value = value;
    } else {
        Values.push_back({property, value});
    }
}

void Material::Properties::ReadJson(const Json& json) {
    if (!json.IsObject()) {
        Throw("Material properties are an object of names and values");
    }
    // Goes through Set, so values that are already there stay unless the object names them again.
    for (size_t index = 0; index < json.Size(); ++index) {
        Set(json.Keys()[index], ReadValue(json.Items()[index]));
    }
}

// Every value is written as four numbers, even one given as a single number or a colour: 0.5 comes
// out as [0.5, 0, 0, 0], which ReadValue takes back to the same vector.
Json Material::Properties::WriteJson() const {
    Json json = Json::MakeObject();
    for (const auto& [property, value] : Values) {
        json.Set(property.Name(), Json::MakeArray({value.X, value.Y, value.Z, value.W}));
    }
    return json;
}

}

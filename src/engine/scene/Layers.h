#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class Json;

/// The names of the 32 layers of scene objects, as configs/Layers.json gives them. Layer 0 is "Default".
namespace Layers {

constexpr int Count = 32;

/// Throws for a name that no layer has.
int Index(std::string_view name);
/// Empty for a layer without a name.
const std::string& Name(int index);
/// The layer that content gives by name or by number. Throws when there is none.
int Read(const Json& json);

}

/// A set of layers. Content gives it as a name, a list of names, "Everything" or the bits.
struct LayerMask {
    uint32_t Bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : Bits(bits) {}

    static constexpr LayerMask Everything() { return ~0u; }
    static constexpr LayerMask Only(int layer) { return 1u << (layer & (Layers::Count - 1)); }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    constexpr bool Contains(int layer) const { return (Bits & Only(layer).Bits) != 0; }
    constexpr LayerMask operator|(LayerMask other) const { return Bits | other.Bits; }
    constexpr LayerMask operator&(LayerMask other) const { return Bits & other.Bits; }
    constexpr LayerMask operator~() const { return ~Bits; }
    constexpr bool operator==(const LayerMask&) const = default;

    void ReadJson(const Json& json);
    Json WriteJson() const;
};

}

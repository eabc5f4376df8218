/*
 * Translates between layer names, numbers and bit masks. The names come from the asset Layers,
 * loaded on first use and kept until a reset; Index and Name look there, Read also takes plain
 * numbers, and LayerMask builds on them to read masks from content.
 */
#include "engine/scene/Layers.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

namespace engine {

/// The asset "Layers": each layer's name under its number.
struct LayerNames final : Asset {
    OrderedMap<int, std::string> Names;

    void CheckContent() const {
        for (const auto& [index, name] : Names) {
            // Called just for its range check, which throws for a key outside 0 to 31.
            Layers::Read(index);
        }
    }
};

DESCRIBE(LayerNames, Asset) {
    FIELD(Names);
}

namespace Layers {
namespace {

Ref<LayerNames> loaded;

ON_RESET {
    loaded = nullptr;
}

const OrderedMap<int, std::string>& Names() {
    if (!loaded) {
        loaded = Assets::Require<LayerNames>("Layers");
    }
    return loaded->Names;
}

}

int Index(std::string_view name) {
    for (const auto& [index, known] : Names()) {
        if (known == name) {
            return index;
        }
    }
    Throw("There is no layer named \"" + std::string(name) + "\"");
}

const std::string& Name(int index) {
    static const std::string none;
    const std::string* name = Names().Find(index);
    return name ? *name : none;
}

int Read(const Json& json) {
    const int64_t index = json.IsText() ? Index(json.AsText()) : json.AsInteger();
    // Checked as 64 bits, before the cast could fold a large number into the valid range.
    if (index < 0 || index >= Count) {
        Throw("There is no layer " + std::to_string(index));
    }
    return static_cast<int>(index);
}

}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) {
        mask = mask | Only(Layers::Index(name));
    }
    return mask;
}

// A bare number is a set of bits, but a number in a list is a layer: 5 means layers 0 and 2, while
// [5] means layer 5, whose bit is worth 32.
void LayerMask::ReadJson(const Json& json) {
    if (json.IsText()) {
        *this = json.AsText() == "Everything" ? Everything() : Only(Layers::Read(json));
    } else if (json.IsArray()) {
        Bits = 0;
        for (const Json& layer : json.Items()) {
            Bits |= Only(Layers::Read(layer)).Bits;
        }
    } else {
        Bits = static_cast<uint32_t>(json.AsInteger());
    }
}

Json LayerMask::WriteJson() const {
    return Bits;
}

}

/*
 * Numbers property names and keeps the global shader values under those numbers. A name gets its
 * number on first use and keeps it, while the values are cleared on a reset. The change counter
 * only goes up, so readers can compare it with one they noted earlier.
 */
#include "engine/render/ShaderProperty.h"

#include "engine/object/Statics.h"

#include <deque>
#include <unordered_map>

namespace engine {

namespace {

/// Never reset: properties kept in statics must stay valid across a restart.
struct PropertyNames {
    // A deque leaves its elements in place as it grows, so references given out by Name() stay
    // valid.
    std::deque<std::string> ById;
    std::unordered_map<std::string, int> Ids;
};

PropertyNames& Names() {
    // Made on first call, so that properties in statics of other files can register before this
    // file's own statics are ready.
    static PropertyNames names;
    return names;
}

std::unordered_map<int, Vector4> globals;
int globalChanges = 0;

}

ON_RESET {
    globals.clear();
    ++globalChanges;
}

ShaderProperty::ShaderProperty(const char* name) : ShaderProperty(std::string(name)) {}

ShaderProperty::ShaderProperty(const std::string& name) {
    // The next id is the current count, which makes it the index of the name in ById.
    const auto [entry, isNew] = Names().Ids.try_emplace(name, static_cast<int>(Names().ById.size()));
    if (isNew) {
        Names().ById.push_back(name);
    }
    _id = entry->second;
}

const std::string& ShaderProperty::Name() const {
    return Names().ById[_id];
}

void ShaderGlobals::SetFloat(ShaderProperty property, float value) {
    SetVector(property, {value, 0.0f, 0.0f, 0.0f});
}

void ShaderGlobals::SetColor(ShaderProperty property, Color value) {
    SetVector(property, ToShaderVector(value));
}

void ShaderGlobals::SetVector(ShaderProperty property, Vector4 value) {
    const auto [entry, isNew] = globals.try_emplace(property.Id(), value);
    // A first value counts as a change even when it is all zeros; setting an equal one again does
    // not.
    if (isNew || entry->second != value) {
        entry->second = value;
        ++globalChanges;
    }
}

Vector4 ShaderGlobals::GetVector(ShaderProperty property) {
    const auto found = globals.find(property.Id());
    return found != globals.end() ? found->second : Vector4{};
}

float ShaderGlobals::GetFloat(ShaderProperty property) {
    return GetVector(property).X;
}

Color ShaderGlobals::GetColor(ShaderProperty property) {
    return ToShaderColor(GetVector(property));
}

int ShaderGlobals::Changes() {
    return globalChanges;
}

}

/*
 * Turns layer names into numbers that compare in drawing order, and back. The names come from one
 * asset, and a value is a name's distance from "Default" in that list.
 */
#include "engine/render/SortingLayer.h"

#include "engine/assets/Assets.h"
#include "engine/reflect/Describe.h"

#include <algorithm>

namespace engine {

/// The asset "SortingLayers".
class SortingLayerList final : public Asset {
public:
    std::vector<std::string> Names;
};

DESCRIBE(SortingLayerList, Asset) {
    FIELD(Names);
}

namespace {

int IndexOf(const std::string& name) {
    const std::vector<std::string>& names = SortingLayer::Names();
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) {
        Throw("There is no sorting layer \"" + name + "\"");
    }
    return static_cast<int>(found - names.begin());
}

}

// With the names Back, Default, Front, "Back" becomes 0 - 1 = -1 and "Front" 2 - 1 = 1.
SortingLayer::SortingLayer(const std::string& name) : _value(name.empty() ? 0 : IndexOf(name) - IndexOf("Default")) {}

SortingLayer::SortingLayer(const char* name) : SortingLayer(std::string(name)) {}

const std::vector<std::string>& SortingLayer::Names() {
    return Assets::Require<SortingLayerList>("SortingLayers")->Names;
}

const std::string& SortingLayer::Name() const {
    // Undoes the subtraction of the constructor; at() throws if the list has no such place.
    return Names().at(IndexOf("Default") + _value);
}

void SortingLayer::ReadJson(const Json& json) {
    *this = json.AsText();
}

Json SortingLayer::WriteJson() const {
    return Name();
}

}

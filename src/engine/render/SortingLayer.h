#pragma once

#include "engine/reflect/Json.h"

#include <compare>
#include <string>
#include <vector>

namespace engine {

/// One of the layers of configs/SortingLayers.json, which are drawn in that order. Code and content give it by name.
class SortingLayer {
public:
    /// The layer "Default".
    SortingLayer() = default;
    /// Throws for a name that no layer has. An empty name is "Default".
    SortingLayer(const std::string& name);
    SortingLayer(const char* name);

    /// From back to front.
    static const std::vector<std::string>& Names();

    const std::string& Name() const;
    /// Negative behind "Default".
    int Value() const { return _value; }
    auto operator<=>(const SortingLayer&) const = default;

    void ReadJson(const Json& json);
    Json WriteJson() const;

private:
    int _value = 0;
};

}

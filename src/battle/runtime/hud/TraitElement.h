#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Label;
}

namespace game {

/// A line of a list of traits.
class TraitElement final : public Component {
public:
    Handle<Label> Text;
    std::string Prefix;

    void SetText(const std::string& text);
};

}

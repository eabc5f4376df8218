#pragma once

#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {

class Label;

}

namespace game {

/// A label that shows one line picked at random from its keys, and picks again every so often.
class RandomText final : public Component {
public:
    Handle<Label> Text;
    std::vector<std::string> Texts;  ///< Text keys.
    float ChangeTime = 0.0f;         ///< Seconds; 0 or less: never again.

    /// Empty until a language is loaded.
    void SetText();

private:
    Routine ShowWhenLoaded();

    void WhenCreated() override;
    void WhenStarted() override;
};

}

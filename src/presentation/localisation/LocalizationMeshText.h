#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace engine {

class Label;

}

namespace game {

/// Gives a label in the world the text of a key, once.
class LocalizationMeshText final : public Component {
public:
    std::string Key;
    Handle<Label> Text;  ///< By default, the label on its own object.

    void Refresh();
    void CheckContent() const;

private:
    void WhenCreated() override;
};

}

#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

/// Each time it is enabled, gives the Text on its object a key's text with fixed arguments.
class SetTextWithParams final : public Component {
public:
    std::string Key;
    std::vector<std::string> Params;

    void CheckContent() const;

private:
    void WhenEnabled() override;
};

}

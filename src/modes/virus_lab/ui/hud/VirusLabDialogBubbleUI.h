#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class Text;

/// The speech bubble of the lab's characters and dialogue lines.
class VirusLabDialogBubbleUI final : public Component {
public:
    Handle<game::Text> Text;

    void SetText(const std::string& text);
};

}

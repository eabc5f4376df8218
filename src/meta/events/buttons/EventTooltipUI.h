#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace game {

class Text;

/// A short text that pops out of an event button and hides itself after a few seconds of real time.
class EventTooltipUI final : public Component {
public:
    Handle<SceneObject> Root;
    Handle<Text> Message;
    float VisibleTime = 3.0f;  ///< Seconds.
    float RemainTime = 0.0f;

    void Show(const std::string& text);

private:
    void WhenCreated() override;
    void EachFrame() override;
};

}

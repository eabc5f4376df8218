#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Label;

}

namespace game {

/// An overlay, hidden at first, that lists the music and the effects that are playing.
class SoundsDebugScreen final : public Component {
public:
    static Handle<SoundsDebugScreen> Instance;

    Handle<Label> View;

    /// Does nothing without an instance.
    static void SwitchVisible();

private:
    void WhenCreated() override;
    void EachFrame() override;

    void AppendList(std::string_view title, const std::vector<std::string>& names);

    std::string _output;
};

}

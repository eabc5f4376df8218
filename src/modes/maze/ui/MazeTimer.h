#pragma once

#include "engine/scene/Component.h"
#include "presentation/localisation/CountdownText.h"

namespace game {

class Text;

/// The time left of the maze's launch; "finished" in its last second.
class MazeTimer final : public Component {
public:
    Handle<game::Text> TimerText;

private:
    void EachFrame() override;

    CountdownText _countdown;
};

}

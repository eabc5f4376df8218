#pragma once

#include "engine/scene/Component.h"

namespace game {

class Text;

/// The time left of the maze's launch, every frame; "finished" in its last second.
class MazeTimer final : public Component {
public:
    Handle<game::Text> TimerText;

private:
    void EachFrame() override;
};

}

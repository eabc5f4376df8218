#pragma once

#include "engine/scene/Component.h"

namespace game {

/// Goes from the first scene straight into a level.
class LevelRunStarter final : public Component {
public:
    /// What the command line asks for. It holds for the whole process.
    struct Options {
        int Level = 1;
        bool Autoplay = false;
    };

    static Options Requested;

private:
    void WhenStarted() override;
};

}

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
    /// The level could not be loaded, and the game was asked to quit. It outlasts the quitting.
    static bool HasFailed;

private:
    static void PlayRequested();

    void WhenStarted() override;
};

}

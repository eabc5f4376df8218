#pragma once

#include "engine/scene/Component.h"

namespace game {

/// The loading scene's loader: runs the boot, then opens the first scene. A player below the campaign's second level
/// goes straight into a battle, everyone else into the main menu. A boot that did not load the game is tried again
/// after a delay that grows with each try.
class ApplicaptionLoader final : public Component {
public:
    /// What the command line asks for. It holds for the whole process.
    struct Options {
        int Level = 0;  ///< 0: the player's own level.
        bool Autoplay = false;
    };

    static constexpr float StartDelay = 1.0f;     ///< Seconds before the first retry.
    static constexpr float DelayStep = 2.0f;      ///< Seconds more for each further retry.
    static constexpr float MaxStartDelay = 9.0f;  ///< Seconds.

    static Options Requested;
    /// The first battle could not be started, and the game was asked to quit. It outlasts the quitting.
    static bool HasFailed;

private:
    void WhenStarted() override;

    Routine Run();
    static Routine BootOnce();
    Routine RetryLater();
    static void OpenFirstScene();
    static void InitServices();
};

}

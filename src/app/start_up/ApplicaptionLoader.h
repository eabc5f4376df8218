#pragma once

#include "meta/profile/BehaviourWithPlayerProfile.h"
#include "meta/profile/GameLoadingTransition.h"

namespace engine {

class Label;
class Slider;

}

namespace game {

/// The loading scene's loader. It shows the version and a progress bar, waits for the player's agreements, puts the
/// application's services in place, drives the boot and opens the first scene: a player below the campaign's second
/// level goes straight into a battle, everyone else into the main menu. A boot that did not load the game is tried
/// again, at once the first time and then after a wait that grows with each failure.
class ApplicaptionLoader final : public BehaviourWithPlayerProfile {
public:
    /// What the command line asks for. It holds for the whole process.
    struct Options {
        int Level = 0;  ///< 0: the player's own level.
        bool Autoplay = false;
    };

    /// The loader's log, in the application module.
    struct Log {
        static void Info(const std::string& message);
        static void Error(const std::string& message);
    };

    float GameLoadingTime = 3.0f;            ///< Seconds over which the boot's part of the bar fills.
    float ShowProblemPopupTime = 20.0f;      ///< Seconds after the services phase began.
    float StartWaitTime = 1.0f;              ///< Seconds before the restart after the second failed boot in a row.
    float AddWaitTime = 2.0f;                ///< Seconds more for each further failure.
    float MaxWaitTime = 9.0f;                ///< Seconds.
    Handle<engine::Slider> LoadingProgress;  ///< Optional; without it nothing is shown.
    Handle<engine::Label> LoadingProgressText;
    Handle<engine::Label> VersionText;

    /// Seconds to wait before the next restart after a failed boot. It outlives the loading scene.
    static float WaitTime;
    static Options Requested;
    /// The first battle could not be started, and the game was asked to quit. It outlasts the quitting.
    static bool HasFailed;

    void SetLoadingProgress(float value);
    void ShowLoadingErrorPopup();

    static void LogDeviceInfo();
    static void InitServices();

private:
    void WhenCreated() override;
    void WhenStarted() override;

    Routine DoStart();
    Routine WaitForAgreements();
    Routine DriveBoot(GameLoadingTransition::Token token);
    Routine RestartAfterFailure();
    float NextWaitTime() const;
    static void OpenFirstScene();
    static void SendAgeEntered();
    double SecondsSinceServices() const;

    double _agreementsStart = 0.0;
    double _servicesStart = 0.0;
};

}

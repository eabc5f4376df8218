#pragma once

#include "engine/application/Application.h"
#include "engine/format/DateTime.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Event.h"

namespace engine {

struct LogMessage;

/// The game as a script plays it: on a virtual clock, as fast as it can, drawing nothing. It outlives restarts of the
/// game. Whatever lets time pass throws as soon as the game logs an error.
class Playthrough {
public:
    static constexpr double FrameSeconds = 1.0 / 60.0;

    /// The moment every script starts at: a Monday morning, the same in every run.
    static DateTime FirstMoment();

    /// What a notch or a rounded corner takes of the screen on each side, as a share of its width or height.
    struct SafeInsets {
        float Left = 0.0f;
        float Bottom = 0.0f;
        float Right = 0.0f;
        float Top = 0.0f;
    };

    /// Says what stands in the way, or gives an empty text when nothing does.
    using Obstacle = std::function<std::string()>;

    float Timeout = 10.0f;  ///< Virtual seconds that WaitUntilClear waits.
    std::string OutFolder;  ///< For screenshots.

    Playthrough(LaunchSettings settings, Vector2Int windowSize);
    Playthrough(const Playthrough&) = delete;
    Playthrough& operator=(const Playthrough&) = delete;
    ~Playthrough();

    const LaunchSettings& Settings() const { return _settings; }
    bool IsRunning() const { return _running; }

    /// Starts the game in that scene, or in none, on the data that an earlier start left, and runs its first frame.
    void Start(const std::string& scene);
    /// Quits the game, if it runs, as closing the window does.
    void Stop();
    void Resize(Vector2Int windowSize);
    /// Like the window's size, they outlast restarts and follow resizes.
    void SetSafeInsets(SafeInsets insets);

    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Presses and lifts the finger where the world point shows through the main camera, then runs two frames so that
    /// what the tap made starts and is laid out. Throws when there is no camera.
    void TapWorldPoint(int finger, Vector3 worldPoint);
    /// Runs frames until the obstacle is gone. At the time-out it throws the obstacle's last answer.
    void WaitUntilClear(const Obstacle& obstacle);
    /// Moves the device's date and time, which may go back, without running a frame.
    void SkipClock(double seconds);

    /// From now on, logged errors that contain this text do not fail the run.
    void AllowError(std::string text);
    /// Throws the first error that was logged since the last check.
    void CheckLog();

private:
    void Record(const LogMessage& message);
    void FitScreen();

    LaunchSettings _settings;
    Vector2Int _windowSize;
    SafeInsets _safeInsets;
    double _clockSeconds = 0.0;
    bool _running = false;
    Subscription _logSubscription = Subscription::None;
    std::vector<std::string> _allowedErrors;
    std::string _firstError;
};

}

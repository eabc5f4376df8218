/*
 * Plays the game from outside by calling the loop frame by frame with a fixed step on a clock that
 * it keeps itself. Start hooks the log and the clock before it launches the application, and Stop
 * releases them after the application has ended. The methods that run frames go through RunFrames,
 * which moves the clock, runs the loop and then checks the log. Record only stores a failure while
 * the game is running, and CheckLog throws it later, so the error leaves from the script's call
 * and not from inside the game's logging.
 */
#include "engine/script/Playthrough.h"

#include "engine/camera/Camera.h"
#include "engine/format/DateTime.h"
#include "engine/format/Format.h"
#include "engine/input/InputFeed.h"
#include "engine/math/Math.h"
#include "engine/object/Error.h"
#include "engine/object/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Loop.h"

#include <algorithm>

namespace engine {

namespace {

// Half a second gives 30 frames. Rounding keeps a quotient that falls just under a whole number
// from losing a frame.
int FramesIn(float seconds) {
    return Math::RoundToInt(seconds / Playthrough::FrameSeconds);
}

}

DateTime Playthrough::FirstMoment() {
    return DateTime(2026, 3, 2, 10, 0, 0, DateTimeKind::Utc);
}

Playthrough::Playthrough(LaunchSettings settings, Vector2Int windowSize)
    : _settings(std::move(settings)), _windowSize(windowSize) {}

Playthrough::~Playthrough() {
    Stop();
}

void Playthrough::Start(const std::string& scene) {
    // A restart must first drop the old log subscription. _clockSeconds is left alone, so time
    // goes on from where the last run ended.
    Stop();
    // Set before the steps below, so that Stop still cleans up if one of them throws.
    _running = true;
    _logSubscription = Log::OnMessage().Add([this](const LogMessage& message) { Record(message); });
    DateTime::SetClock([this] { return FirstMoment() + TimeSpan::FromSeconds(_clockSeconds); });
    Resize(_windowSize);

    // A copy, so that _settings keeps its own start scene for later starts.
    LaunchSettings settings = _settings;
    settings.StartScene = scene;
    Application::Start(settings);
    RunFrames();
}

void Playthrough::Stop() {
    // The exchange makes a second call do nothing, which matters because the destructor and Start
    // call this too.
    if (std::exchange(_running, false)) {
        Application::Stop();
        Log::OnMessage().Remove(_logSubscription);
        DateTime::SetClock({});
    }
}

void Playthrough::Resize(Vector2Int windowSize) {
    _windowSize = windowSize;
    FitScreen();
}

void Playthrough::SetSafeInsets(SafeInsets insets) {
    _safeInsets = insets;
    FitScreen();
}

void Playthrough::FitScreen() {
    Screen::SetWindowSize(_windowSize.X, _windowSize.Y);
    // Read back after the window size is set, because the insets are shares of this size: a Top of
    // 0.1 on a height of 800 becomes 80.
    const Vector2 size = Screen::Size();
    const SafeInsets& insets = _safeInsets;
    Screen::SetSafeInsets(insets.Left * size.X, insets.Bottom * size.Y, insets.Right * size.X, insets.Top * size.Y);
}

void Playthrough::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        _clockSeconds += FrameSeconds;
        Loop::Frame(FrameSeconds);
        CheckLog();
    }
}

void Playthrough::RunSeconds(float seconds) {
    // Even 0 seconds runs one frame.
    RunFrames(std::max(1, FramesIn(seconds)));
}

void Playthrough::TapWorldPoint(int finger, Vector3 worldPoint) {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) {
        Throw("There is no camera");
    }
    const Vector2 screen = camera->WorldToScreenPoint(worldPoint).XY();
    InputFeed::FingerDown(finger, screen);
    // The frame between press and lift lets the game see the finger down. Both use the point
    // computed before it, even if the camera moves meanwhile.
    RunFrames();
    InputFeed::FingerUp(finger, screen);
    RunFrames(2);
}

void Playthrough::WaitUntilClear(const Obstacle& obstacle) {
    // Asks before running a frame, so a clear way costs no time. With a Timeout of 10, the answer
    // after 600 frames is the last one.
    for (int frame = 0;; ++frame) {
        const std::string reason = obstacle();
        if (reason.empty()) {
            return;
        }
        if (frame >= FramesIn(Timeout)) {
            Throw(FormatInvariant("timed out after {0} s: {1}", Timeout, reason));
        }
        RunFrames();
    }
}

void Playthrough::SkipClock(double seconds) {
    _clockSeconds += seconds;
}

void Playthrough::AllowError(std::string text) {
    _allowedErrors.push_back(std::move(text));
}

void Playthrough::CheckLog() {
    if (!_firstError.empty()) {
        // Emptied while throwing, so that the next check does not report the same error again.
        Throw(std::exchange(_firstError, {}));
    }
}

void Playthrough::Record(const LogMessage& message) {
    const auto isInMessage = [&](const std::string& text) { return message.Text.find(text) != message.Text.npos; };
    // Keeps the first failure until CheckLog takes it. The allowed texts are compared now, so
    // allowing one later does not remove an error already stored.
    if (message.IsFailure() && _firstError.empty() && std::ranges::none_of(_allowedErrors, isInMessage)) {
        _firstError = "the game logged an error: " + std::string(message.Text);
    }
}

}

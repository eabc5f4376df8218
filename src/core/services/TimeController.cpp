/*
 * Keeps one game time per frame, as device time plus a correction, and passes one time scale on to
 * the engine. The correction starts from stored anchors, is replaced by server time, and absorbs
 * large clock jumps. Tick and Resume compare the device's UTC with an earlier reading before
 * SetTime refreshes the values that the getters return. Pause holders and the temporary scale
 * change meet in ApplyTimeScale, which leaves the engine stopped while a holder remains.
 */
#include "core/services/TimeController.h"

#include "core/extensions/CollectionExtensions.h"
#include "core/extensions/DateTimeExtensions.h"
#include "engine/math/Math.h"
#include "engine/object/Log.h"
#include "engine/object/Statics.h"
#include "engine/scene/Time.h"
#include "engine/storage/Preferences.h"

#include <algorithm>

namespace game {

namespace {

constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerDay = 86400;
constexpr int MaxBackwardJump = 60;
constexpr int FirstYear = 2025;

Ref<TimeController> instance;

int UnixSeconds(DateTime date) {
    return DateTimeExtensions::ToUnixTimestamp(date);
}

}

ON_RESET {
    instance = {};
}

TimeController::TimeController() {
    // The offset must be in place before SetTime uses it, and _lastUtc before the first Tick,
    // which measures its step from there.
    RestoreOfflineOffset();
    _lastUtc = DateTime::UtcNow();
    SetTime();
}

TimeController& TimeController::Instance() {
    if (!instance) {
        instance = New<TimeController>();
    }
    return *instance;
}

int TimeController::SetServerTimestamp(int timestamp) {
    if (timestamp == 0) {
        _isTrusted = false;
        SetTime();
        return 0;
    }
    _isTrusted = true;
    _isVerified = true;
    const int device = UnixSeconds(DateTime::UtcNow());
    const int64_t difference = int64_t{timestamp} - device;
    // A gap of up to an hour is dropped: 1800 s ahead gives offset 0, while 7200 s gives offset
    // 7200 and a return value of 2. The returned hours are cut toward zero, so -5400 s gives -1.
    _serverTimeOffset = TimeSpan::FromSeconds(std::abs(difference) > SecondsPerHour ? difference : 0);
    Preferences::SetInt(AnchorServerKey, timestamp);
    Preferences::SetInt(AnchorLocalKey, device);
    Preferences::SetInt(MaxSeenKey, timestamp);
    SetTime();
    return static_cast<int>(difference / SecondsPerHour);
}

int TimeController::ToHourInDay(int hour, bool lessCurrentTimestamp) const {
    const int moment = DateTimeExtensions::ToHourInDay(_timestamp, hour);
    return lessCurrentTimestamp && moment > _timestamp ? moment - SecondsPerDay : moment;
}

int TimeController::GetYear(DateTime date) {
    return std::max(0, date.Year() - FirstYear);
}

int TimeController::GetDayOfYear(DateTime date) {
    // Day numbers stay below 1000, so the years can't overlap: 1 February 2026 gives 32 + 1000 =
    // 1032.
    return date.DayOfYear() + 1000 * GetYear(date);
}

int TimeController::GetMonth(DateTime date) {
    return date.Month() + 12 * GetYear(date);
}

void TimeController::Pause(Handle<Object> holder) {
    _pauseHolders.push_back(holder);
    // Bypasses ApplyTimeScale so that _timeScale keeps the value to return to.
    Time::SetScale(0.0f);
}

void TimeController::Unpause(Handle<Object> holder) {
    CollectionExtensions::RemoveFirst(_pauseHolders, holder);
    ApplyTimeScale(_timeScale);
}

void TimeController::SetTimeScale(float timescale, Handle<Object> holder) {
    // Restores the old scale first, so that changes don't stack: from 1, a change to 0.5 and then
    // to 2 records 1 as the previous scale, not 0.5.
    CancelTimeScaleChange();
    _currentTimeScale = TimeScaleChange{holder, timescale, _timeScale};
    ApplyTimeScale(_currentTimeScale->Scale);
}

void TimeController::ResetTimeScale(Handle<Object> holder) {
    if (_currentTimeScale && _currentTimeScale->Holder == holder) {
        CancelTimeScaleChange();
    }
}

void TimeController::ResetTimeScale() {
    _currentTimeScale.reset();
}

void TimeController::CancelTimeScaleChange() {
    if (_currentTimeScale) {
        ApplyTimeScale(_currentTimeScale->PrevousScale);
        _currentTimeScale.reset();
    }
}

void TimeController::ApplyTimeScale(float scale) {
    _timeScale = scale;
    if (!IsPaused()) {
        Time::SetScale(scale);
    }
}

void TimeController::Tick() {
    const DateTime utcNow = DateTime::UtcNow();
    // Reading the flag also clears it, so one tick after a pause event skips the checks; its gap
    // may include the pause.
    if (!std::exchange(_onPause, false)) {
        // Has to run before NeutralizeClockJump, which changes the offset that the frame length is
        // measured with.
        CheckFrameLength();
        NeutralizeClockJump(utcNow);
    }
    _lastUtc = utcNow;
    SetTime();
}

void TimeController::CheckFrameLength() {
    const auto frame = static_cast<float>((DateTime::Now() + _serverTimeOffset - _now).TotalSeconds());
    if (Handler) {
        Handler->TrackTimeFreeze(frame);
    }
    if (frame > SecondsPerHour) {
        _isTrusted = false;
        Log::Error(Format("Reset time {0}", frame));
    }
}

void TimeController::NeutralizeClockJump(DateTime utcNow) {
    const TimeSpan step = utcNow - _lastUtc;
    const double seconds = step.TotalSeconds();
    if (seconds > SecondsPerHour || seconds < -MaxBackwardJump) {
        // Takes out the whole step, so game time stays near the last tick: a clock put 7200 s
        // forward lowers the offset by 7200, one put 300 s back raises it by 300.
        _serverTimeOffset -= step;
        _isTrusted = false;
        Log::Error(Format("Neutralized clock jump {0}", seconds));
    }
}

void TimeController::OnAppPause(bool pause, int longPauseSeconds) {
    _isTrusted = false;
    _onPause = true;
    if (pause) {
        Suspend();
    } else {
        Resume(longPauseSeconds);
    }
}

void TimeController::Suspend() {
    _pauseTime = DateTime::Now();
    _pauseUtc = DateTime::UtcNow();
    // Saved already here because a suspended application may be ended without OnAppQuit.
    SaveMaxSeen();
    if (Handler) {
        Handler->OnAppPause();
    }
}

void TimeController::Resume(int longPauseSeconds) {
    const DateTime utcNow = DateTime::UtcNow();
    const TimeSpan paused = utcNow - _pauseUtc.value_or(utcNow);
    if (paused.TotalSeconds() < -MaxBackwardJump) {
        _serverTimeOffset -= paused;
        _isVerified = false;
    } else if (paused.TotalSeconds() > MaxPauseJump) {
        // A long pause looks the same as a clock put forward, so the new time is accepted and only
        // the verification is dropped.
        _isVerified = false;
    }
    _lastUtc = utcNow;
    SetTime();
    if (Handler) {
        Handler->OnApplicationReturnAfterPause(DateTime::Now() >= _pauseTime.AddSeconds(longPauseSeconds));
    }
}

void TimeController::OnAppQuit() {
    SaveMaxSeen();
    if (Handler) {
        Handler->OnAppQuit();
    }
}

void TimeController::RestoreOfflineOffset() {
    const int server = Preferences::GetInt(AnchorServerKey);
    if (server == 0) {
        return;
    }
    const int64_t now = UnixSeconds(DateTime::UtcNow());
    const int64_t elapsed = std::max<int64_t>(0, now - Preferences::GetInt(AnchorLocalKey));
    // With server 1000, local 900 and maximum 1200, a device at 1500 gives 1000 + 600 = 1600, so
    // offset 100. With the device put back to 800, elapsed is held at 0 and the maximum wins:
    // 1200, so offset 400.
    const int64_t estimate = std::max<int64_t>(server + elapsed, Preferences::GetInt(MaxSeenKey, server));
    _serverTimeOffset = TimeSpan::FromSeconds(static_cast<double>(estimate - now));
}

void TimeController::SetTime() {
    // One reading for both, or a second could turn between them and show up in the UTC offset.
    const DateTime deviceUtc = DateTime::UtcNow();
    _now = deviceUtc.ToLocalTime() + _serverTimeOffset;
    _timestamp = UnixSeconds(_now);
    // At UTC+2 the local reading is 7200 s ahead, so this gives -7200.
    _utcOffset = UnixSeconds(deviceUtc + _serverTimeOffset) - _timestamp;
    _dayOfYear = GetDayOfYear(_now);
    _month = GetMonth(_now);
}

void TimeController::SaveMaxSeen() const {
    const int seen = UnixSeconds(DateTime::UtcNow() + _serverTimeOffset);
    if (Preferences::GetInt(MaxSeenKey) < seen) {
        Preferences::SetInt(MaxSeenKey, seen);
    }
}

}

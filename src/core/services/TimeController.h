#pragma once

#include "engine/format/DateTime.h"
#include "engine/reflect/TypeInfo.h"

#include <optional>
#include <vector>

namespace game {

/// What GameManagers drives the clock through.
class ITimeControllerUpdate : public virtual Object {
public:
    /// Once a frame, at its end.
    virtual void Tick() = 0;
    virtual void OnAppPause(bool pause, int longPauseSeconds) = 0;
    virtual void OnAppQuit() = 0;
};

/// The game's clock: the device's, corrected by the server's time and proof against changes of the device's clock.
/// It stands still within a frame. It also owns the engine's time scale, through pause holders and one temporary
/// change.
class TimeController final : public ITimeControllerUpdate {
public:
    using IUpdate = ITimeControllerUpdate;

    /// Hears of frame lengths and of the application's pause, resume and quit.
    class IHandler : public virtual Object {
    public:
        /// The frame's length on the wall clock, in seconds.
        virtual void TrackTimeFreeze(float time) = 0;
        virtual void OnAppPause() = 0;
        virtual void OnApplicationReturnAfterPause(bool longPause) = 0;
        virtual void OnAppQuit() = 0;
    };

    /// Preferences, in unix seconds: the last server time, the device's time then, and the latest game time seen.
    static constexpr const char* AnchorServerKey = "TimeAnchorServer";
    static constexpr const char* AnchorLocalKey = "TimeAnchorLocal";
    static constexpr const char* MaxSeenKey = "TimeMaxSeen";
    static constexpr int MaxPauseJump = 3600;  ///< Seconds.

    Ref<IHandler> Handler;

    TimeController();
    /// Made on first use.
    static TimeController& Instance();

    /// A server time was applied, with no pause or clock jump since.
    bool IsTrusted() const { return _isTrusted; }
    /// A server time was applied, with no long or backward pause since.
    bool IsVerified() const { return _isVerified; }
    /// Local time.
    DateTime Now() const { return _now; }
    /// Now in unix seconds, with the local time read as if it were UTC.
    int Timestamp() const { return _timestamp; }
    /// Seconds to add to Timestamp for UTC.
    int UtcOffset() const { return _utcOffset; }
    /// Keys that keep growing from year to year; see GetMonth and GetDayOfYear.
    int Month() const { return _month; }
    int DayOfYear() const { return _dayOfYear; }
    int Week() const { return _dayOfYear / 7; }

    /// Applies the server's unix time; 0 means that it is unknown. Returns the whole hours it is ahead of the device.
    int SetServerTimestamp(int timestamp);
    /// The Timestamp of that hour today; with the flag, of yesterday's while today's is still ahead.
    int ToHourInDay(int hour, bool lessCurrentTimestamp) const;

    /// Years since 2025, never negative.
    static int GetYear(DateTime date);
    /// The day of the year, plus 1000 for each year of GetYear.
    static int GetDayOfYear(DateTime date);
    /// The month, plus 12 for each year of GetYear.
    static int GetMonth(DateTime date);

    /// Stops scaled time until each Pause has had its Unpause.
    void Pause(Handle<Object> holder);
    void Unpause(Handle<Object> holder);
    bool IsPaused() const { return !_pauseHolders.empty(); }

    /// The scale that applies while nobody holds the pause.
    float TimeScale() const { return _timeScale; }
    /// Replaces the change in force, whoever made it.
    void SetTimeScale(float timescale, Handle<Object> holder);
    /// Undoes the change in force if it is this holder's.
    void ResetTimeScale(Handle<Object> holder);
    /// Forgets the change in force and leaves the scale as it is.
    void ResetTimeScale();
    bool HasScaleChange() const { return _currentTimeScale.has_value(); }

private:
    struct TimeScaleChange {
        Handle<Object> Holder;
        float Scale = 1.0f;
        float PrevousScale = 1.0f;
    };

    void Tick() override;
    void OnAppPause(bool pause, int longPauseSeconds) override;
    void OnAppQuit() override;

    void RestoreOfflineOffset();
    void SetTime();
    void CheckFrameLength();
    void NeutralizeClockJump(DateTime utcNow);
    void Suspend();
    void Resume(int longPauseSeconds);
    void SaveMaxSeen() const;
    void CancelTimeScaleChange();
    void ApplyTimeScale(float scale);

    bool _isTrusted = false;
    bool _isVerified = false;
    DateTime _now;
    int _timestamp = 0;
    int _utcOffset = 0;
    int _month = 0;
    int _dayOfYear = 0;
    TimeSpan _serverTimeOffset;
    bool _onPause = false;  ///< The next tick skips its checks.
    DateTime _pauseTime;
    std::optional<DateTime> _pauseUtc;
    DateTime _lastUtc;
    std::optional<TimeScaleChange> _currentTimeScale;
    std::vector<Handle<Object>> _pauseHolders;
    float _timeScale = 1.0f;
};

}

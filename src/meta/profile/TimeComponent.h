#pragma once

#include "engine/format/DateTime.h"
#include "meta/profile/ProfileComponentBase.h"

namespace game {

class TimeController;

/// The profile's view of time: the trusted clock's answers, the profile's own dates, the start of each new day with
/// the daily resets it sets off, and the flag of a player whose device clock was moved back by more than 26 hours.
class TimeComponent final : public ProfileComponentWithModel<TimeComponent> {
public:
    /// How far the local time may fall behind the latest seen before the player is suspected, in seconds.
    static constexpr int RollbackAllowance = 93600;

    /// Saved under "Time".
    class Model final : public ProfileComponentWithData::IData {
    public:
        int CreateTimestamp = 0;   ///< Unix seconds of the first load; 0 until then.
        int AcitveDays = 0;        ///< Day changes seen after the first one.
        int AcitveDay = -1;        ///< Day key of the current active day.
        int PreviousDay = -1;      ///< Day key of the previous active day.
        int DayTrusted = 0;        ///< Day key of the last day change seen with a trusted clock.
        int LoginTimestamp = 0;    ///< Kept in the record; never written.
        std::string SaveDate;      ///< UTC date and time of the last save.
        int MaxSeenTimestamp = 0;  ///< The latest TimestampWithUtcOffset seen at a save.
    };

    static game::TimeController& TimeController();
    static DateTime Now();
    static int Timestamp();
    static int UtcOffset();
    /// Timestamp plus the UTC offset: now in UTC unix seconds, Timestamp being the local time read as if it were UTC.
    static int TimestampWithUtcOffset();
    static int Month();
    static int DayOfYear();
    static bool IsTrusted();
    static bool IsVerified();
    static int ToHourInDay(int hour, bool lessCurrentTimestamp);
    static int GetDayOfYear(DateTime date);
    static int GetMonth(DateTime date);

    int CreateTimestamp() const { return Data().CreateTimestamp; }
    int AcitveDays() const { return Data().AcitveDays; }
    int LoginDay() const { return Data().AcitveDay; }
    int PreviousLoginDay() const { return Data().PreviousDay; }
    /// Whole days since the profile was made.
    int DaysInGame() const;

    /// Moves to today when a new day has come, and runs the daily resets. Says whether the active day changed.
    bool UpdateActiveDay();

private:
    void Load() override;
    void BeforeSave() override;
    void BeforeMainMenuLoaded() override;

    void RunDayChange(int previousDay);
    void RunTrustedDayChange();
    void UpdateStageModesDay();
    void CheckTimeSuspect();

    bool _timeCheatReported = false;  ///< The rollback event was sent in this run.
};

}

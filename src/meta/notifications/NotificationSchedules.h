#pragma once

#include "engine/object/Object.h"

#include <string>

namespace game::LocalNotificationSchedules {

/// How long from now until a notification; 0 or less schedules nothing.
class ISchedule : public virtual Object {
public:
    virtual int Seconds() const = 0;
};

/// A fixed number of seconds from now.
class Offset final : public ISchedule {
public:
    int OffsetSeconds = 0;  ///< The schedule's seconds; the name Seconds is its reading.
    int Seconds() const override { return OffsetSeconds; }
};

/// A number of whole days from now.
class OffsetDays final : public ISchedule {
public:
    int Days = 0;
    int Seconds() const override { return Days * 86400; }
};

/// A local date and time; one in the past gives a negative number.
class ExactTime final : public ISchedule {
public:
    std::string Date;
    int Seconds() const override;
};

}

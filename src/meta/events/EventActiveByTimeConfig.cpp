/*
 * Answers, for a given moment, which launch of a timed event governs it, when that launch starts
 * and ends, and what number it carries. The answer comes from the listed schedule or, when nothing
 * is listed, from arithmetic on StartTime, Interval and Duration, where number, start, end and
 * next start all follow from the index PeriodOffsetAt finds. The designers' read-outs ask the same
 * methods at the device clock, and the build and content checks share one schedule validation.
 */
#include "meta/events/EventActiveByTimeConfig.h"

#include "engine/format/DateTime.h"
#include "engine/format/Format.h"
#include "engine/format/TimeSpan.h"
#include "engine/object/Error.h"
#include "engine/reflect/Describe.h"
#include "meta/events/CalendarConfigValidation.h"
#include "meta/gates/FeatureConfig.h"

#include <cmath>

namespace game {

DESCRIBE_ENUM(EventActiveByTimeConfig::Types, Tasks, Competitions, Paid, FastCup);

DESCRIBE(EventActiveByTimeConfig, OnPreprocessBuildConfigAsset) {
    FIELD(Enabled);
    FIELD(Type);
    FIELD(Feature).Optional();
    FIELD(PackDailyGift).Optional();
    FIELD(Packs);
    FIELD(OrderBoardTaskReward).Optional();
    FIELD(StartNum);
    FIELD(StartTime);
    FIELD(Interval);
    FIELD(Duration);
    FIELD(Schedule);
    FIELD(ShowInCalendar);
    FIELD(CalendarGroup);
    FIELD(CalendarCaption);
    FIELD(CalendarTooltip);
    FIELD(CalendarIcon).Optional();
    FIELD(CalendarOpen).Optional();
}

namespace {

/// The wrapped sum of 32-bit integer arithmetic, without the undefined behaviour of a signed overflow.
std::int32_t Wrap(std::int64_t value) {
    // The unsigned cast keeps the low 32 bits, so 2147483647 + 1 comes back as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

std::string ShortDate(std::int32_t t) {
    return engine::DateTime::UnixEpoch().AddSeconds(t).ToString("dd.MM HH:mm");
}

}

std::int32_t EventActiveByTimeConfig::PeriodOffsetAt(std::int32_t t) const {
    // The quotient is taken in single precision, so far from the first start it may round across a boundary.
    const float elapsed = static_cast<float>(static_cast<std::int64_t>(t) - StartTime);
    // With StartTime 1000 and Interval 100, moment 1250 gives 2.5 and so index 2, the launch that
    // starts at 1200.
    const float quotient = std::floor(elapsed / static_cast<float>(Interval));
    // A zero Interval divides to infinity or NaN, and a moment before StartTime gives a negative
    // quotient; both fall back to launch 0, so the period index is never negative.
    if (!std::isfinite(quotient) || quotient < 0.0f) {
        return 0;
    }
    // 2147483520 is the largest float below 2^31; casting a larger float to a 32-bit integer would
    // be undefined.
    if (quotient >= 2147483520.0f) {
        return 2147483520;
    }
    return static_cast<std::int32_t>(quotient);
}

int EventActiveByTimeConfig::OffsetAt(std::int32_t t) const {
    if (HasSchedule()) {
        return Schedule.OffsetAt(t);
    }
    return PeriodOffsetAt(t);
}

std::int32_t EventActiveByTimeConfig::NumAt(std::int32_t t) const {
    return Wrap(static_cast<std::int64_t>(StartNum) + OffsetAt(t));
}

std::int32_t EventActiveByTimeConfig::StartTimestampAt(std::int32_t t) const {
    if (HasSchedule()) {
        return Schedule.StartDateAt(t);
    }
    return Wrap(static_cast<std::int64_t>(StartTime) + static_cast<std::int64_t>(PeriodOffsetAt(t)) * Interval);
}

std::int32_t EventActiveByTimeConfig::LaunchDurationAt(std::int32_t t) const {
    if (HasSchedule()) {
        return Schedule.DurationAt(t);
    }
    return Duration;
}

std::int32_t EventActiveByTimeConfig::EndTimestampAt(std::int32_t t) const {
    return Wrap(static_cast<std::int64_t>(StartTimestampAt(t)) + LaunchDurationAt(t));
}

// While the governing launch has not ended, its own start is returned, even one already past, so a
// caller that wants the following launch must ask from the end. With starts every 100 from 1000
// and Duration 40, moment 1230 gives 1200 and 1250 gives 1300.
std::int32_t EventActiveByTimeConfig::NextStartTimestampAfter(std::int32_t t) const {
    const std::int32_t start = StartTimestampAt(t);
    // Summed in 64 bits, so an end past the 32-bit range still compares as later than t.
    if (static_cast<std::int64_t>(t) < static_cast<std::int64_t>(start) + LaunchDurationAt(t)) {
        return start;
    }
    if (HasSchedule()) {
        return Schedule.NextStartAfter(start);
    }
    return Wrap(static_cast<std::int64_t>(start) + Interval);
}

std::int32_t EventActiveByTimeConfig::Now() {
    const engine::TimeSpan elapsed = engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch();
    return static_cast<std::int32_t>(elapsed.TotalSeconds());
}

std::string EventActiveByTimeConfig::Status() const {
    const std::int32_t now = Now();
    if (now < StartTimestampAt(now)) {
        return "Wait Start";
    }
    // In period mode an ended launch governs until the next start, so the pause between two
    // launches also reads as "Completed".
    if (FinishedAt() < now) {
        return "Completed";
    }
    return "In Progress";
}

std::vector<EventActiveByTimeConfig::EventInfo> EventActiveByTimeConfig::Info() const {
    std::vector<EventInfo> launches;
    if (HasSchedule()) {
        for (int index = 0; index < Schedule.Count(); ++index) {
            launches.push_back({StartNum + index, Schedule.StartDate(index), Schedule.EndDate(index)});
        }
        return launches;
    }
    const std::int32_t now = Now();
    // Before StartTime launch 0 is still ahead and heads the list; at index 2 the list runs from 3
    // to 7.
    const int first = now < StartTime ? 0 : PeriodOffsetAt(now) + 1;
    for (int offset = first; offset < first + 5; ++offset) {
        const std::int32_t start =
            Wrap(static_cast<std::int64_t>(StartTime) + static_cast<std::int64_t>(offset) * Interval);
        launches.push_back({StartNum + offset, start, Wrap(static_cast<std::int64_t>(start) + Duration)});
    }
    return launches;
}

std::string EventActiveByTimeConfig::EventWithNameInfo::ToString() const {
    return engine::Format("{0} {1}:\t\t{2}-{3}", Name, EventNum, ShortDate(StartedAt), ShortDate(FinishedAt));
}

void EventActiveByTimeConfig::OnPreprocessBuild() {
    CheckSchedule();
}

bool EventActiveByTimeConfig::ValidateCalendarTooltip(std::string& message) const {
    return CalendarConfigValidation::ValidateTooltip(ShowInCalendar, CalendarTooltip, message);
}

bool EventActiveByTimeConfig::ValidateCalendarIcon(std::string& message) const {
    return CalendarConfigValidation::ValidateIcon(ShowInCalendar, CalendarIcon, Feature.Get(), message);
}

void EventActiveByTimeConfig::CheckContent() const {
    CheckSchedule();
}

void EventActiveByTimeConfig::CheckSchedule() const {
    // A disabled event is not validated, so an invalid list surfaces only once Enabled is set.
    if (!Enabled) {
        return;
    }
    std::string message;
    if (Schedule.Validate(message)) {
        return;
    }
    // While the file is still being read the asset has no name yet; the reader names the file itself.
    const std::string name(AssetName());
    if (name.empty()) {
        Throw("невалидное расписание — " + message);
    }
    Throw(name + ": невалидное расписание — " + message);
}

}

#pragma once

#include "core/services/OnPreprocessBuildConfigAsset.h"
#include "engine/render/Sprite.h"
#include "meta/events/CalendarLaunch.h"
#include "meta/events/EventPackData.h"
#include "meta/events/EventSchedule.h"
#include "meta/events/ILaunchSchedule.h"
#include "meta/rewards/IReward.h"

#include <cstdint>
#include <string>
#include <vector>

namespace game {

class FeatureConfig;

/// The configuration of a timed event: its switch and gate, its packs' daily gift, its coin while it runs, when its
/// launches run and how it shows in the event calendar. The launches are either a fixed period (a first start, an
/// interval and a length) or, when the schedule lists any, exactly the listed ones.
class EventActiveByTimeConfig : public OnPreprocessBuildConfigAsset, public ILaunchSchedule {
public:
    /// How the designers file the event; no rule of the game reads it.
    enum class Types : std::int32_t { Tasks = 0, Competitions = 1, Paid = 2, FastCup = 3 };

    /// A launch as the inspector lists it.
    struct EventInfo {
        std::int32_t EventNum = 0;
        std::int32_t StartedAt = 0;
        std::int32_t FinishedAt = 0;
    };

    /// A launch with the event's name, printed as one line of a listing.
    struct EventWithNameInfo {
        std::string Name;
        std::int32_t EventNum = 0;
        std::int32_t StartedAt = 0;
        std::int32_t FinishedAt = 0;

        std::string ToString() const;
    };

    bool Enabled = false;  ///< Off: never starts, and a running launch ends at the next check.
    Types Type = Types::Tasks;
    Ref<FeatureConfig> Feature;         ///< The gate; also the calendar's caption and icon when those are empty.
    Ref<IReward> PackDailyGift;         ///< The free daily gift of the event's pack.
    std::vector<EventPackData> Packs;   ///< The discount packs; the first whose condition holds is offered.
    Ref<IReward> OrderBoardTaskReward;  ///< What the event's coins are while it runs.
    std::int32_t StartNum = 0;          ///< The number of the first launch.
    std::int32_t StartTime = 0;         ///< Period mode: the start of launch 0.
    std::int32_t Interval = 0;          ///< Period mode: from one start to the next.
    std::int32_t Duration = 0;          ///< Period mode: the length of every launch.
    EventSchedule Schedule;             ///< List mode when it lists any launch.
    bool ShowInCalendar = false;
    CalendarGroup CalendarGroup = CalendarGroup::Weekly;
    std::string CalendarCaption;      ///< Key; empty: the feature's caption.
    std::string CalendarTooltip;      ///< Key.
    Ref<Sprite> CalendarIcon;         ///< None: the feature's icon.
    Ref<ICalendarOpen> CalendarOpen;  ///< None hides the calendar's go button.

    bool HasSchedule() const { return Schedule.HasSchedule(); }
    /// The index of the launch that governs the moment.
    int OffsetAt(std::int32_t t) const;
    std::int32_t EventNum(std::int32_t t) const { return NumAt(t); }
    std::int32_t LaunchDurationAt(std::int32_t t) const;

    std::int32_t StartTimestampAt(std::int32_t t) const override;
    std::int32_t EndTimestampAt(std::int32_t t) const override;
    std::int32_t NextStartTimestampAfter(std::int32_t t) const override;
    std::int32_t NumAt(std::int32_t t) const override;

    // The designers' read-outs, on the device clock.
    static std::int32_t Now();
    std::int32_t ActiveEventNum() const { return EventNum(Now()); }
    std::int32_t StartedAt() const { return StartTimestampAt(Now()); }
    std::int32_t FinishedAt() const { return EndTimestampAt(Now()); }
    /// "Wait Start", "In Progress" or "Completed".
    std::string Status() const;
    /// The listed launches, or the five period launches after the current one.
    std::vector<EventInfo> Info() const;
    bool ValidateSchedule(std::string& message) const { return Schedule.Validate(message); }
    bool ValidateCalendarTooltip(std::string& message) const;
    bool ValidateCalendarIcon(std::string& message) const;

    /// Refuses to package an enabled event whose list of launches is not valid.
    void OnPreprocessBuild() override;
    /// The same refusal when the content is read and checked.
    void CheckContent() const;

private:
    void CheckSchedule() const;
    std::int32_t PeriodOffsetAt(std::int32_t t) const;
};

}

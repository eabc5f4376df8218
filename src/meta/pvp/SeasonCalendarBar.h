#pragma once

#include "meta/events/CalendarLaunch.h"
#include "meta/events/EventLaunchEnumerator.h"
#include "meta/gates/FeatureConfig.h"
#include "meta/profile/TimeComponent.h"
#include "presentation/localisation/LocalizationExtensions.h"

#include <functional>
#include <string>

/// The calendar bars of the seasons that run outside the timed events, the arena's and the clan war's: each names its
/// own row and group and decides which launches show and when they open; the bar's face comes from its configuration.
namespace game::SeasonCalendarBar {

/// A bar for one launch: the localised CalendarCaption and CalendarTooltip, and CalendarIcon, else the feature's icon.
template <class TConfig>
Ref<CalendarLaunch> Make(const TConfig& config, const EventLaunchEnumerator::Launch& launch, std::string rowId,
                         CalendarGroup group) {
    const Ref<CalendarLaunch> bar = New<CalendarLaunch>();
    bar->RowId = std::move(rowId);
    bar->Start = launch.Start;
    bar->End = launch.End;
    bar->Num = launch.Num;
    bar->Group = group;
    bar->Caption = LocalizationExtensions::Localized(config.CalendarCaption);
    bar->Icon = config.CalendarIcon;
    if (!bar->Icon && config.Feature && config.Feature->Icon) {
        bar->Icon = config.Feature->Icon->GetIcon();
    }
    bar->Tooltip = LocalizationExtensions::Localized(config.CalendarTooltip);
    return bar;
}

/// Opens the configured screen while the launch runs at this moment; none before or after it.
inline std::function<void()> OpenWhileRunning(const Ref<ICalendarOpen>& open, const CalendarLaunch& launch) {
    const std::int32_t now = TimeComponent::TimestampWithUtcOffset();
    if (now < launch.Start || now >= launch.End) {
        return {};
    }
    return [open] { open->Open(); };
}

}

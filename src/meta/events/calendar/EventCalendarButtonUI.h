#pragma once

#include "meta/menu/RefreshableUI.h"

#include <cstdint>

namespace game {

class EventCalendarUI;
class FeatureConfig;

/// The menu's way into the event calendar, with a badge once a week has passed since the player last looked.
class EventCalendarButtonUI final : public RefreshableUI {
public:
    static constexpr const char* LastVisitKey = "EventCalendarVisitTimestamp";
    static constexpr std::int32_t NotificationPeriod = 604800;

    Handle<SceneObject> Notification;
    Handle<EventCalendarUI> EventCalendarUI;
    Ref<FeatureConfig> Feature;

    bool IsUnlocked() const;
    bool NeedShowNotification() const;
    /// The stored visit, never later than now; 0 before the first.
    static std::int32_t LastVisitTimestamp();
    void OnCalendar();
    void Refresh() override;

private:
    DESCRIBED;
};

}

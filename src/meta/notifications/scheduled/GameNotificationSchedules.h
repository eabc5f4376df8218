#pragma once

#include "meta/notifications/NotificationSchedules.h"
#include "meta/quests/IQuestCondition.h"

namespace game::LocalNotificationSchedules {

/// Another timing, used only while a condition over the current profile holds.
class ByCondition final : public ISchedule {
public:
    Ref<IQuestCondition> Condition;  ///< None counts as met.
    Ref<ISchedule> Schedule;
    int Seconds() const override;
};

/// Until the lava event's day ends.
class LavaEventStart final : public ISchedule {
public:
    int Seconds() const override;
};

/// Until the current player's energy is full again; 0 when it is full.
class EnergyRestored final : public ISchedule {
public:
    int Seconds() const override;
};

/// Until the current cascade season ends.
class CascadeSeasonStart final : public ISchedule {
public:
    int Seconds() const override;
};

}

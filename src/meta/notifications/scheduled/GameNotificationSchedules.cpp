/*
 * Works out how many seconds remain until the moment a reminder is tied to, with 0 where there is
 * no time to give. ByCondition passes on the time of another schedule while its condition holds;
 * the energy and season timings read the current player's profile at each call, so the result
 * changes as time passes.
 */
#include "meta/notifications/scheduled/GameNotificationSchedules.h"

#include "engine/reflect/Describe.h"
#include "meta/energy/EnergyComponent.h"
#include "meta/events/cascade_season/CascadeSeasonComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

#include <algorithm>

namespace game {

DESCRIBE(LocalNotificationSchedules::ByCondition, LocalNotificationSchedules::ISchedule) {
    FIELD(Condition).Optional();
    FIELD(Schedule).Optional();
}

DESCRIBE(LocalNotificationSchedules::LavaEventStart, LocalNotificationSchedules::ISchedule) {}

DESCRIBE(LocalNotificationSchedules::EnergyRestored, LocalNotificationSchedules::ISchedule) {}

DESCRIBE(LocalNotificationSchedules::CascadeSeasonStart, LocalNotificationSchedules::ISchedule) {}

}

namespace game::LocalNotificationSchedules {

int ByCondition::Seconds() const {
    // A missing schedule is tested first, since it is dereferenced below.
    if (!Schedule || !QuestConditionChecker::IsMetSafe(Condition.Get())) {
        return 0;
    }
    return Schedule->Seconds();
}

int LavaEventStart::Seconds() const {
    // TODO(feature): LavaKingComponent::RemainTime of the current profile, once the lava event stands.
    return 0;
}

int EnergyRestored::Seconds() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return 0;
    }
    return profile->Energy().GetFullRestorationTime();
}

int CascadeSeasonStart::Seconds() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile) {
        return 0;
    }
    // A negative remaining time is raised to 0, so callers get no moment in the past.
    return std::max(0, profile->CascadeSeason().RemainTime());
}

}

/*
 * Reads the current player's diary on each call and keeps no state; a missing profile or diary
 * configuration counts as nothing to collect.
 */
#include "meta/diary/DiaryNotification.h"

#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(DiaryNotification, NotificationConditions::INotificationCondition) {}

bool DiaryNotification::IsMet() {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    if (!profile || !profile->Diary().Config()) {
        return false;
    }
    return profile->Diary().HasNotCollectedRecords();
}

}

/*
 * Switches the badge object on each refresh; the conditions run left to right, so the diary is
 * reached only after the game and profile exist.
 */
#include "meta/diary/DiaryNotificationBadge.h"

#include "engine/reflect/Describe.h"
#include "meta/diary/DiaryComponent.h"
#include "meta/profile/Game.h"
#include "meta/profile/PlayerProfile.h"

namespace game {

DESCRIBE(DiaryNotificationBadge, Component) {
    FIELD(Notification);
}

void DiaryNotificationBadge::Refresh() {
    const bool waiting =
        Game::Inited() && HasProfile() && Profile().Diary().Config() && Profile().Diary().HasNotCollectedRecords();
    Notification->SetActive(waiting);
}

}

/*
 * Registers the race's settings for reflection on top of the base event's fields; chest rewards
 * and top rewards may be left out.
 */
#include "meta/friends/FriendsWeeklyEventConfig.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(FriendsWeeklyEventConfig::Threshold) {
    FIELD(LevelsRequired);
    FIELD(Reward).Optional();
}

DESCRIBE(FriendsWeeklyEventConfig, EventActiveByTimeConfig) {
    FIELD(MailHeader);
    FIELD(MailText);
    FIELD(MailSender);
    FIELD(MailReciever);
    FIELD(Thresholds);
    FIELD(TopPlayerRewards).Optional();
}

}

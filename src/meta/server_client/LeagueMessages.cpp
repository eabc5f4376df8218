/*
 * Registers the league and hall-of-fame bodies with the engine's reflection, each nested type
 * ahead of the body that holds it. A new struct field needs its line here too.
 */
#include "meta/server_client/LeagueMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(LeagueBucketRequest) {
    FIELD(Name);
    FIELD(League);
    FIELD(Season);
    FIELD(Ban);
    FIELD(Timestamp);
}

// Board holds MailLeaderboard::Entry rows, which are described in MailLeaderboard.cpp.
DESCRIBE(LeagueBucketResponse::Reward) {
    FIELD(Place);
    FIELD(Season);
    FIELD(Timestamp);
    FIELD(League);
    FIELD(Board);
}

DESCRIBE(LeagueBucketResponse) {
    FIELD(League);
    FIELD(Bucket);
    FIELD(SeasonBasket);
    FIELD(Rewards);
}

DESCRIBE(HallOfFameResponse::Record) {
    FIELD(Season);
    FIELD(Id);
    FIELD(Name);
    FIELD(Icon);
    FIELD(ClanId);
    FIELD(Clan);
    FIELD(ClanIcon);
}

DESCRIBE(HallOfFameResponse) {
    FIELD(Clans);
    FIELD(Players);
}

DESCRIBE(SeasonWinnersRequest::Item) {
    FIELD(Name);
    FIELD(Season);
    FIELD(Bucket);
}

DESCRIBE(SeasonWinnersRequest) {
    FIELD(Items);
}

// Both lists reuse HallOfFameResponse::Record, so a change to its fields reaches this reply too.
DESCRIBE(SeasonWinnersResponse) {
    FIELD(Players);
    FIELD(Clans);
}

}

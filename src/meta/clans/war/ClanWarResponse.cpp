/*
 * Registers the war answer, its nested types and the event names with the reflection layer, member
 * by member.
 */
#include "meta/clans/war/ClanWarResponse.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE_ENUM(ClanWarResponse::EventType, None, Create, Join, Capture, Boss);

DESCRIBE(ClanWarResponse::ClanWarSeasonEndResult) {
    FIELD(Season);
    FIELD(Place);
    FIELD(Score);
    FIELD(Bucket);
}

// Members are listed exactly as the struct spells them, ClandId included, so a rename in the
// header has to be repeated here.
DESCRIBE(ClanWarResponse::Data) {
    FIELD(Id);
    FIELD(Name);
    FIELD(Objects);
    FIELD(PointsForCapture);
    FIELD(Points);
    FIELD(PointsCountInObjectById);
    FIELD(Top);
    FIELD(Board);
    FIELD(Records);
    FIELD(ClandId);
    FIELD(OpponentClanId);
    FIELD(Score);
    FIELD(OpponentScore);
    FIELD(Timestamp);
    FIELD(ScoreAcc);
    FIELD(OpponentScoreAcc);
    FIELD(ScoreTimestamp);
    FIELD(Bosses);
    FIELD(Power);
    FIELD(Rating);
    FIELD(Basket);
    FIELD(Event);
    FIELD(EventData);
}

DESCRIBE(ClanWarResponse) {
    FIELD(Map);
    FIELD(Completed);
    FIELD(Timestamp);
    FIELD(Season);
    FIELD(SeasonEndResult);
}

}

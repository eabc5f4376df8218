/*
 * Registers the leaderboard's types with the engine's reflection, field by field, with row types
 * ahead of the bodies that hold them. A field added to a struct in the header needs its line here
 * too.
 */
#include "meta/server_client/LeaderboardMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

// Covers the header's twelve enumerators, None included.
DESCRIBE_ENUM(LeaderboardType, None, LuckyBoard, RouletteWheel, Cascade, Maze, CascadeSeason, Survival, IdleMiner,
              Turrhold, IdleMinerFog, Frontier, VirusLab);

DESCRIBE(LeaderboardRequest) {
    FIELD(Id);
    FIELD(PlayerId);
    FIELD(From);
    FIELD(Count);
    FIELD(CountAroundPlayer);
    FIELD(Ban);
}

DESCRIBE(LeaderboardForPlayersRequest) {
    FIELD(Id);
    FIELD(Players);
    FIELD(Ban);
}

DESCRIBE(LeaderboardScore) {
    FIELD(Id);
    FIELD(Score);
}

DESCRIBE(LeaderboardReportRequest) {
    FIELD(Scores);
}

DESCRIBE(LeaderBoardRecord) {
    FIELD(PlayfabId);
    FIELD(Place);
    FIELD(Score);
}

DESCRIBE(LeaderboardResponse) {
    FIELD(EndTimestamp);
    FIELD(Records);
}

}

/*
 * Describes the PvP message bodies to the engine's reflection, with every declared field named.
 * Nested structs come before the struct that holds them, as Change before Opponent and Opponent
 * before PvpOpponentsResponse.
 */
#include "meta/server_client/PvpMessages.h"

#include "engine/reflect/Describe.h"

namespace game {

DESCRIBE(PvpRequest) {
    FIELD(League);
    FIELD(Level);
    FIELD(Power);
    FIELD(Timestamp);
}

DESCRIBE(PvpResponse::Member) {
    FIELD(Id);
    FIELD(Score);
}

DESCRIBE(PvpResponse::Record) {
    FIELD(Id);
    FIELD(Points);
}

DESCRIBE(PvpResponse::Reward) {
    FIELD(Arena);
    FIELD(Place);
    FIELD(Timestamp);
    FIELD(Daily);
    FIELD(Points);
    FIELD(Players);
    FIELD(Board);
}

DESCRIBE(PvpResponse) {
    FIELD(Place);
    FIELD(Timestamp);
    FIELD(Members);
    FIELD(Records);
    FIELD(Rewards);
}

DESCRIBE(PvpOpponentsRequest) {
    FIELD(Power);
    FIELD(Ignore);
}

DESCRIBE(PvpOpponentsResponse::Opponent::Change) {
    FIELD(Win);
    FIELD(Lose);
}

// Me and Opp are both Change values, so each opponent carries four score changes: Win and Lose
// under either name.
DESCRIBE(PvpOpponentsResponse::Opponent) {
    FIELD(Id);
    FIELD(Place);
    FIELD(Power);
    FIELD(Score);
    FIELD(Me);
    FIELD(Opp);
}

DESCRIBE(PvpOpponentsResponse) {
    FIELD(Opponents);
}

DESCRIBE(PvpResultRequest) {
    FIELD(Id);
    FIELD(Win);
    FIELD(PlaceDiff);
}

}

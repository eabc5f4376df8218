/*
 * Builds player cards from a fixed template. Empty gives each member its default, and Checked
 * copies over it just the known members that have the right type, so unknown members vanish and
 * wrong ones keep their default. Parse sends stored text through the same check, while Text hands
 * it on unparsed.
 */
#include "server/PlayerCard.h"

namespace server::PlayerCard {

namespace {

constexpr const char* IntegerMembers[] = {"Avatar", "Rank", "LastSeen", "Settings", "Likes"};
constexpr const char* Statistics[] = {"Power", "Level", "Zombie", "TaskCompleted", "MiningLevel", "EvilLand"};

void CopyText(const Json& from, Json& to, const char* key) {
    if (from.contains(key) && from[key].is_string()) {
        to[key] = from[key];
    }
}

// Fractions are no integers here: a Rank of 3.0 is skipped and stays 0.
void CopyInteger(const Json& from, Json& to, const char* key) {
    if (from.contains(key) && from[key].is_number_integer()) {
        to[key] = from[key];
    }
}

}

Json Empty(const std::string& playerId) {
    Json statistics = Json::object();
    for (const char* key : Statistics) {
        statistics[key] = 0;
    }
    return {{"PlayfabId", playerId},
            {"Name", ""},
            {"Avatar", 0},
            {"Rank", 0},
            {"Clan", {{"Id", ""}, {"Name", ""}, {"Icon", 0}}},
            {"LastSeen", 0},
            {"Settings", 0},
            {"Likes", 0},
            {"Statistics", statistics}};
}

Json Checked(const Json& published, const std::string& playerId) {
    if (!published.is_object()) {
        throw BadRequest("a player card must be an object");
    }
    // The id is not among the copied members, so a card cannot claim another player's.
    Json card = Empty(playerId);
    CopyText(published, card, "Name");
    for (const char* key : IntegerMembers) {
        CopyInteger(published, card, key);
    }
    if (published.contains("Clan") && published["Clan"].is_object()) {
        CopyText(published["Clan"], card["Clan"], "Id");
        CopyText(published["Clan"], card["Clan"], "Name");
        CopyInteger(published["Clan"], card["Clan"], "Icon");
    }
    if (published.contains("Statistics") && published["Statistics"].is_object()) {
        for (const char* key : Statistics) {
            CopyInteger(published["Statistics"], card["Statistics"], key);
        }
    }
    return card;
}

Json Parse(const std::string& stored, const std::string& playerId) {
    // With exceptions off, broken text gives a discarded value, which is no object and so reads as
    // an empty card.
    Json parsed = Json::parse(stored, nullptr, false);
    return parsed.is_object() ? Checked(parsed, playerId) : Empty(playerId);
}

std::string Text(const std::string& stored, const std::string& playerId) {
    // Looks at the outer braces alone, which spares a parse per card; an empty text has none and
    // gets the empty card.
    if (stored.starts_with('{') && stored.ends_with('}')) {
        return stored;
    }
    return Empty(playerId).dump();
}

}

/*
 * Turns the stored ranking of a finished season into leaderboard rows, one per entry and in the
 * order received. Score and place come from the entry, while the player's card is looked up by id
 * through the profile's server connection.
 */
#include "meta/server_client/MailLeaderboard.h"

#include "engine/reflect/Describe.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/services/PlayerRequests.h"

namespace game {

DESCRIBE(MailLeaderboard::Entry) {
    FIELD(Id);
    FIELD(Score);
    FIELD(Place);
}

std::vector<LeaderboardRequests::LeaderboardEntry> MailLeaderboard::Build(const std::vector<Entry>& entries,
                                                                          PlayerProfile& profile) {
    std::vector<LeaderboardRequests::LeaderboardEntry> rows;
    rows.reserve(entries.size());
    for (const Entry& entry : entries) {
        // The reference is used only within this pass, before the next row is added.
        LeaderboardRequests::LeaderboardEntry& row = rows.emplace_back();
        row.Info = profile.Server().Players().GetShortPlayerInfo(entry.Id);
        row.Score = entry.Score;
        row.Place = entry.Place;
    }
    return rows;
}

}

/*
 * Keeps one table per name in List and refills it from the server. Both requesting overloads
 * return the table at once with whatever rows it has, and a good reply later replaces the rows in
 * that same object before onComplete runs. The league overload also stores non-empty replies on
 * the device as a Snapshot and falls back on it when there is no internet and no row in memory.
 * Rows get their cards from Players(), so a snapshot needs only ids, scores and places.
 */
#include "meta/server_client/services/LeaderboardRequests.h"

#include "engine/object/Log.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Serializer.h"
#include "engine/storage/Preferences.h"
#include "meta/profile/IGetCurrentPlayer.h"
#include "meta/profile/PlayerProfile.h"
#include "meta/server_client/LeaderboardMessages.h"
#include "meta/server_client/ServerConnection.h"
#include "meta/server_client/ServerHttpRequests.h"
#include "meta/server_client/services/PlayerRequests.h"
#include "meta/server_client/services/PublicPlayerInfo.h"

#include <algorithm>

namespace game {

// Ids, Scores and Places are parallel lists: the same index in each belongs to one row.
DESCRIBE(LeaderboardRequests::Snapshot) {
    FIELD(Name);
    FIELD(Ids);
    FIELD(Scores);
    FIELD(Places);
}

// False without a card or a profile, so no row is taken for the player's own before the profile
// exists.
bool LeaderboardRequests::LeaderboardEntry::IsPlayer() const {
    const Ref<PlayerProfile>& profile = IGetCurrentPlayer::Profile();
    return Info && profile && Info->PlayfabId == profile->PlayfabId();
}

LeaderboardRequests::LeaderboardEntry& LeaderboardRequests::LeaderboardEntry::Apply(const LeaderBoardRecord& record,
                                                                                    LeaderboardRequests& requests) {
    Info = requests.Server()->Players().UpdateShortPlayerInfo(record.PlayfabId, {}, false);
    Score = record.Score;
    Place = record.Place;
    return *this;
}

bool LeaderboardRequests::HasBan() const {
    return Profile() && Profile()->IsCheater();
}

// Finds the table by name or adds an empty one, so repeated calls for a name share one object and
// its holders see later refills.
Ref<LeaderboardRequests::Leaderboard> LeaderboardRequests::GetLeaderboard(std::string_view name) {
    for (const Ref<Leaderboard>& leaderboard : List) {
        if (leaderboard->Name == name) {
            return leaderboard;
        }
    }
    auto leaderboard = New<Leaderboard>();
    leaderboard->Name = std::string(name);
    List.push_back(leaderboard);
    return leaderboard;
}

Ref<LeaderboardRequests::Leaderboard> LeaderboardRequests::GetLeaderboard(std::string_view name,
                                                                          LeaderboardCallback onComplete, int count,
                                                                          int countAroundPlayer) {
    Ref<Leaderboard> leaderboard = GetLeaderboard(name);
    LeaderboardRequest request;
    request.Id = leaderboard->Name;
    request.From = 0;
    request.Count = count;
    request.CountAroundPlayer = countAroundPlayer;
    request.Ban = HasBan();
    Ref<LeaderboardRequests> self(this);
    Server()->Requests().GetLeaderboard(
        request, [self, leaderboard, onComplete](const LeaderboardResponse* reply, bool success) {
            // A failed request keeps the old rows and tells the caller by passing an empty
            // reference instead of the table.
            if (!success || !reply) {
                if (onComplete) {
                    onComplete({});
                }
                return;
            }
            self->ReplaceEntries(*leaderboard, reply->Records);
            if (onComplete) {
                onComplete(leaderboard);
            }
        });
    return leaderboard;
}

Ref<LeaderboardRequests::Leaderboard>
LeaderboardRequests::GetLeaderboard(const Ref<LeagueComponent::Leaderboard>& league, LeaderboardCallback onComplete,
                                    std::function<void()> onGroupMerge) {
    Ref<Leaderboard> leaderboard = GetLeaderboard(league->Name());
    // Restored before the request goes out, so the returned table can already show rows offline. A
    // table that has rows is left alone, since TryRestoreSnapshot appends and would double them.
    if (leaderboard->Entries.empty() && !ServerHttpRequests::HasInternet()) {
        TryRestoreSnapshot(league->Id, *leaderboard);
    }
    const Ref<LeagueConfig> config = LeagueConfig::Get();
    LeaderboardRequest request;
    request.Id = leaderboard->Name;
    request.From = 0;
    request.Count = config->PlayersInGroup;
    request.CountAroundPlayer = config->PlayersAround;
    request.Ban = HasBan();
    Ref<LeaderboardRequests> self(this);
    Server()->Requests().GetLeaderboard(
        request, [self, league, leaderboard, onComplete, onGroupMerge](const LeaderboardResponse* reply, bool success) {
            if (!success || !reply) {
                if (onComplete) {
                    onComplete({});
                }
                if (onGroupMerge) {
                    onGroupMerge();
                }
                return;
            }
            // An empty reply keeps both the rows and the stored snapshot, whereas the other
            // overload would empty the table. onComplete still gets the table.
            if (!reply->Records.empty()) {
                self->ReplaceEntries(*leaderboard, reply->Records);
                self->SaveSnapshot(league->Id, *leaderboard);
            }
            if (onComplete) {
                onComplete(leaderboard);
            }
            // Runs after onComplete, so a callback that needs the new place has to read it from
            // the table's rows and not from league.
            CopyPlayerPlace(*leaderboard, *league);
        });
    return leaderboard;
}

void LeaderboardRequests::ReplaceEntries(Leaderboard& leaderboard, const std::vector<LeaderBoardRecord>& records) {
    // Built aside and moved in at the end, so the table goes from the old rows to the new ones in
    // one step, in the order of the records.
    std::vector<LeaderboardEntry> entries;
    entries.reserve(records.size());
    for (const LeaderBoardRecord& record : records) {
        entries.emplace_back().Apply(record, *this);
    }
    leaderboard.Entries = std::move(entries);
}

void LeaderboardRequests::CopyPlayerPlace(const Leaderboard& leaderboard, LeagueComponent::Leaderboard& league) {
    const auto player = std::ranges::find_if(leaderboard.Entries, &LeaderboardEntry::IsPlayer);
    // When the player is not among the rows, league keeps the place it had.
    if (player != leaderboard.Entries.end()) {
        league.Place = player->Place;
    }
}

// The key depends on the type alone, so a new snapshot overwrites the last one of that type.
std::string LeaderboardRequests::SnapshotKey(LeaderboardType type) {
    return "LeaderboardSnapshot_" + EnumName(type);
}

void LeaderboardRequests::SaveSnapshot(LeaderboardType type, const Leaderboard& leaderboard) {
    Snapshot snapshot;
    snapshot.Name = leaderboard.Name;
    for (const LeaderboardEntry& entry : leaderboard.Entries) {
        // A row without an id could not be given a card on restore. It is skipped for all three
        // lists together, which keeps their indexes in line.
        if (!entry.Info || entry.Info->PlayfabId.empty()) {
            continue;
        }
        snapshot.Ids.push_back(entry.Info->PlayfabId);
        snapshot.Scores.push_back(entry.Score);
        snapshot.Places.push_back(entry.Place);
    }
    Preferences::SetString(SnapshotKey(type), Serializer::Write(snapshot).Dump());
}

void LeaderboardRequests::TryRestoreSnapshot(LeaderboardType type, Leaderboard& leaderboard) {
    const std::string text = Preferences::GetString(SnapshotKey(type));
    if (text.empty()) {
        return;
    }
    Snapshot snapshot;
    // The whole text is read before a row is added, so one that does not parse leaves the table as
    // it was.
    try {
        Serializer::Read(snapshot, Json::Parse(text));
    } catch (const std::exception& exception) {
        Log::Warning(std::string("[LeaderboardRequests] A stored table does not read: ") + exception.what());
        return;
    }
    for (size_t index = 0; index < snapshot.Ids.size(); ++index) {
        Ref<PublicPlayerInfo> info = Server()->Players().UpdateShortPlayerInfo(snapshot.Ids[index], {}, false);
        if (!info) {
            continue;
        }
        LeaderboardEntry& entry = leaderboard.Entries.emplace_back();
        entry.Info = info;
        // Short lists are made up with 0: with three ids and two scores, the third row gets score
        // 0 instead of a read past the end.
        entry.Score = index < snapshot.Scores.size() ? snapshot.Scores[index] : 0;
        entry.Place = index < snapshot.Places.size() ? snapshot.Places[index] : 0;
    }
}

}
